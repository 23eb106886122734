// Any four bytes as the bit pattern of a single. A finite value prints as a sign position and a
// number of at most seven significant digits, and ParseNumber reads that text back as its decimal
// value rounded to double and then to the nearest single: the value itself whenever that is the
// single the value's own seven digits lead to (seven digits cannot tell every pair of neighbouring
// singles apart). Non-finite values print " Inf", "-Inf" and " NaN".

#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "console/numbers/number_format.h"
#include "console/numbers/number_parse.h"
#include "fuzz/fuzz_check.h"

namespace {

bool IsNumberCharacter(char c) {
  return (c >= '0' && c <= '9') || c == '.' || c == 'E' || c == '+' || c == '-';
}

// The digits of the text before any exponent are a 1 and zeros.
bool IsPowerOfTen(const std::string& text) {
  int ones = 0;
  for (const char c : text.substr(1, text.find('E') - 1)) {
    if (c == '1') {
      ++ones;
    } else if (c != '0' && c != '.') {
      return false;
    }
  }
  return ones == 1;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 4) return 0;
  std::uint32_t bits;
  std::memcpy(&bits, data, 4);
  const float value = std::bit_cast<float>(bits);
  const std::string text = slau::FormatNumber(value);

  if (std::isnan(value)) {
    FUZZ_CHECK(text == " NaN");
    return 0;
  }
  if (std::isinf(value)) {
    FUZZ_CHECK(text == (value < 0 ? "-Inf" : " Inf"));
    return 0;
  }

  FUZZ_CHECK(text.size() >= 2 && text.size() <= 13);
  FUZZ_CHECK(text[0] == (value < 0 ? '-' : ' '));
  int digits = 0;
  for (std::size_t i = 1; i < text.size(); ++i) {
    FUZZ_CHECK(IsNumberCharacter(text[i]));
    if (text.find('E') == std::string::npos || i < text.find('E')) digits += text[i] != '.';
  }
  FUZZ_CHECK(digits >= 1 && digits <= 7);
  FUZZ_CHECK(text[1] != '0' || text == " 0");  // no 0 before the point

  const float parsed = slau::ParseNumber(text);
  if (value == 0) {
    FUZZ_CHECK(text == " 0" && parsed == 0);
    return 0;
  }
  // Seven digits keep the value to half a unit of the seventh; the nearest single is closer.
  const double error = std::fabs(static_cast<double>(parsed) - static_cast<double>(value));
  FUZZ_CHECK(error <= std::fabs(static_cast<double>(value)) * 1e-6);
  // strtod gives the double nearest to the decimal text; ParseNumber gives the single nearest to
  // that.
  FUZZ_CHECK(parsed == static_cast<float>(std::strtod(text.c_str(), nullptr)));
  // Printing the value read back gives the same text again, except where the singles just
  // below a power of ten are coarser than seven digits of the decade below: " 1E+28" and
  // " 1E-38" read back as the singles that print " 9.999999E+27" and " 9.999999E-39". Either
  // way the new text reads back as the same single.
  const std::string again = slau::FormatNumber(parsed);
  FUZZ_CHECK(again == text || IsPowerOfTen(text));
  FUZZ_CHECK(slau::ParseNumber(again) == parsed);
  return 0;
}
