#include "platform/entry/decimal_reading.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <version>

namespace slau {

std::errc ReadDouble(const std::string& number, double& wide) {
#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
  const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), wide);
  if (error != std::errc()) return error;
  return end == number.data() + number.size() ? std::errc() : std::errc::invalid_argument;
#else
  // A standard library without floating from_chars (emscripten's): the C library's reading, in
  // the "C" locale that a program which never sets LC_NUMERIC keeps.
  char* end = nullptr;
  errno = 0;
  wide = std::strtod(number.c_str(), &end);
  // strtod also says ERANGE for a subnormal result, which from_chars gives as it is.
  if (errno == ERANGE && (wide == 0 || std::isinf(wide))) return std::errc::result_out_of_range;
  return end == number.c_str() + number.size() ? std::errc() : std::errc::invalid_argument;
#endif
}

}  // namespace slau
