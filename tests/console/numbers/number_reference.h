#pragma once
// An independent route to the text of a single, for checking FormatNumber: the C library prints
// the exact decimal expansion of the value (as a double, without loss), and the digits are
// rounded and laid out by hand as strings.

#include <cmath>
#include <cstdio>
#include <string>

namespace slau::testing {

// Adds one to the last digit of a digit string; true when the carry ran out of the first digit
// (the string is then all zeros).
inline bool IncrementDigits(std::string& digits) {
  for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
    if (*it != '9') {
      ++*it;
      return false;
    }
    *it = '0';
  }
  return true;
}

struct ReferenceDigits {
  std::string digits;  // significant digits, no trailing zeros
  int leading_power;   // power of ten of the first digit
};

// Seven digits of |value| (finite, non-zero). With via_16_digits the exact expansion is first
// rounded to 16 digits (to nearest, ties to even); then the eighth digit decides, halves up.
inline ReferenceDigits ReferenceSevenDigits(float value, bool via_16_digits) {
  // Singles have at most 112 significant digits, so 121 shows the expansion exactly.
  char buffer[160];
  std::snprintf(buffer, sizeof buffer, "%.120e", std::fabs(static_cast<double>(value)));
  const std::string printed(buffer);
  const std::size_t e_position = printed.find('e');
  std::string digits = printed.substr(0, 1) + printed.substr(2, e_position - 2);
  int power = std::stoi(printed.substr(e_position + 1));

  if (via_16_digits) {
    const std::string tail = digits.substr(16);
    std::string rounded = digits.substr(0, 16);
    const bool above_half =
        tail[0] > '5' || (tail[0] == '5' && tail.find_first_not_of('0', 1) != std::string::npos);
    const bool exactly_half = tail[0] == '5' && !above_half;
    const bool odd = (rounded.back() - '0') % 2 == 1;
    if (above_half || (exactly_half && odd)) {
      if (IncrementDigits(rounded)) {
        rounded = "1" + rounded.substr(1);
        ++power;
      }
    }
    digits = rounded;
  }
  std::string seven = digits.substr(0, 7);
  if (digits[7] >= '5' && IncrementDigits(seven)) {
    seven = "1";
    ++power;
  }
  while (seven.size() > 1 && seven.back() == '0') seven.pop_back();
  return ReferenceDigits{seven, power};
}

// The whole number text, laid out from the leading digit's power of ten.
inline std::string ReferenceText(float value, bool via_16_digits = true) {
  if (std::isnan(value)) return " NaN";
  if (std::isinf(value)) return value < 0 ? "-Inf" : " Inf";
  if (value == 0) return " 0";
  const std::string sign = value < 0 ? "-" : " ";
  const ReferenceDigits reference = ReferenceSevenDigits(value, via_16_digits);
  const std::string& d = reference.digits;
  const int n = static_cast<int>(d.size());
  const int p = reference.leading_power;
  const int last_power = p - n + 1;
  const bool fixed = last_power >= -7 && last_power <= 7 && p <= 6;
  if (!fixed) {
    std::string text = sign + d.substr(0, 1);
    if (n > 1) text += "." + d.substr(1);
    char exponent[16];
    std::snprintf(exponent, sizeof exponent, "E%c%02d", p < 0 ? '-' : '+', std::abs(p));
    return text + exponent;
  }
  if (p < 0) return sign + "." + std::string(-p - 1, '0') + d;
  std::string whole = d.substr(0, std::min(n, p + 1));
  whole += std::string(p + 1 - whole.size(), '0');
  if (n > p + 1) return sign + whole + "." + d.substr(p + 1);
  return sign + whole;
}

}  // namespace slau::testing
