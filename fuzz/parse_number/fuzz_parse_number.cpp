// Any bytes as a typed number: ParseNumber never fails, always gives a finite single (a value
// beyond the range gives the largest single of its sign), and ignores blanks, tabs, line feeds
// and carriage returns wherever they stand.

#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "console/numbers/number_parse.h"
#include "fuzz/fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const float value = slau::ParseNumber(text);
  FUZZ_CHECK(std::isfinite(value));

  std::string without_blanks;
  for (const char c : text) {
    if (c != ' ' && c != '\t' && c != '\n' && c != '\r') without_blanks += c;
  }
  const float same = slau::ParseNumber(without_blanks);
  FUZZ_CHECK(std::bit_cast<std::uint32_t>(same) == std::bit_cast<std::uint32_t>(value));
  return 0;
}
