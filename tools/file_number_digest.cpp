// The numbers of files as each build reads and types them: for seeded random decimals (1 to 25
// digits, exponents -350..349) what ReadDouble gives, and for seeded random singles the keys of
// ShortestNumberText. scripts/check-web-numbers.sh compares the native build's lines with the
// browser build's, which reads through the C library instead of std::from_chars.

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>
#include <system_error>

#include "platform/entry/decimal_reading.h"
#include "platform/entry/number_keys.h"

int main() {
  std::mt19937_64 random(12345);
  for (int i = 0; i < 200000; ++i) {
    std::string text;
    const int digits = 1 + static_cast<int>(random() % 25);
    for (int d = 0; d < digits; ++d) text += static_cast<char>('0' + random() % 10);
    if (random() % 2) text.insert(random() % text.size(), ".");
    if (text == ".") text = "0";
    text += "e" + std::to_string(static_cast<int>(random() % 700) - 350);
    double wide = 0;
    const std::errc error = slau::ReadDouble(text, wide);
    std::uint64_t bits = 0;
    std::memcpy(&bits, &wide, sizeof bits);
    const int outcome = error == std::errc() ? 0 : error == std::errc::result_out_of_range ? 1 : 2;
    std::printf("%s %d %016llx\n", text.c_str(), outcome,
                outcome == 0 ? static_cast<unsigned long long>(bits) : 0ULL);
  }
  for (int i = 0; i < 20000; ++i) {
    const auto bits = static_cast<std::uint32_t>(random());
    float value = 0;
    std::memcpy(&value, &bits, sizeof value);
    if (value != value || value - value != 0) continue;  // NaN and the infinities
    std::printf("%08x %s\n", bits, slau::ShortestNumberText(value).c_str());
  }
}
