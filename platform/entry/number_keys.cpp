#include "platform/entry/number_keys.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <system_error>
#include <vector>

#include "console/numbers/number_parse.h"
#include "platform/entry/decimal_reading.h"

namespace slau {
namespace {

// A decimal: the significant digits (no trailing zero) times ten to the power of the last one.
struct Decimal {
  std::string digits;
  int exponent = 0;
};

// |value| rounded to the number of significant digits, and the decimals one unit of the last
// digit below and above it: the nearest comes first.
std::vector<Decimal> Candidates(float value, int significant) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.*e", significant - 1,
                std::abs(static_cast<double>(value)));
  const std::string_view text = buffer;
  std::string digits;
  for (const char c : text.substr(0, text.find('e'))) {
    if (c != '.') digits += c;
  }
  const int power = std::atoi(buffer + text.find('e') + 1) - (significant - 1);

  std::vector<Decimal> found;
  const unsigned long long nearest = std::stoull(digits);
  for (const long long step : {0LL, -1LL, 1LL}) {
    const long long shifted = static_cast<long long>(nearest) + step;
    if (shifted <= 0) continue;
    Decimal decimal{std::to_string(shifted), power};
    while (decimal.digits.size() > 1 && decimal.digits.back() == '0') {
      decimal.digits.pop_back();
      ++decimal.exponent;
    }
    found.push_back(decimal);
  }
  return found;
}

// The ways the field can write the decimal: the point anywhere among (or around) the digits
// with an exponent for the rest, and without exponent the zeros that fixed notation needs.
std::vector<std::string> Layouts(const Decimal& decimal) {
  const std::string& digits = decimal.digits;
  const int count = static_cast<int>(digits.size());
  std::vector<std::string> layouts;
  for (int before_point = 0; before_point <= count; ++before_point) {
    std::string text = digits.substr(0, before_point);
    if (before_point < count) {
      text += '.';
      text += digits.substr(before_point);
    }
    const int exponent = decimal.exponent + count - before_point;
    if (exponent != 0) {
      text += 'E';
      text += std::to_string(exponent);
    }
    layouts.push_back(text);
  }
  if (decimal.exponent > 0) layouts.push_back(digits + std::string(decimal.exponent, '0'));
  if (decimal.exponent <= -count) {
    std::string text(1, '.');
    text.append(static_cast<std::size_t>(-decimal.exponent - count), '0');
    text += digits;
    layouts.push_back(text);
  }
  return layouts;
}

// Whether the decimal itself rounds to the value: ParseNumber also gives the largest single for
// decimals beyond the range, which would type a value other than the one meant.
bool RoundsTo(const Decimal& decimal, float magnitude) {
  const std::string text = decimal.digits + "e" + std::to_string(decimal.exponent);
  double wide = 0;
  return ReadDouble(text, wide) == std::errc() && static_cast<float>(wide) == magnitude;
}

std::uint32_t BitsOf(float value) {
  std::uint32_t bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  return bits;
}

// Shorter wins; of two as short, the one without exponent, as a person would write it.
bool Better(const std::string& text, const std::string& than) {
  if (than.empty()) return true;
  if (text.size() != than.size()) return text.size() < than.size();
  const bool exponent = text.find('E') != std::string::npos;
  const bool than_exponent = than.find('E') != std::string::npos;
  return !exponent && than_exponent;
}

}  // namespace

std::string ShortestNumberText(float value) {
  if (value == 0) return "0";
  const std::string sign = value < 0 ? "-" : "";
  std::string best;
  // Nine significant digits tell every single from its neighbours; every count up to nine is
  // tried, since the shortest text is what counts, not the fewest digits.
  for (int significant = 1; significant <= 9; ++significant) {
    for (const Decimal& decimal : Candidates(value, significant)) {
      if (!RoundsTo(decimal, std::abs(value))) continue;
      for (const std::string& layout : Layouts(decimal)) {
        const std::string text = sign + layout;
        if (!Better(text, best)) continue;
        if (BitsOf(ParseNumber(text)) == BitsOf(value)) {
          best = text;
        }
      }
    }
  }
  return best;
}

}  // namespace slau
