#include "console/number_parse.h"

#include <charconv>
#include <cstdint>
#include <limits>
#include <system_error>

namespace slau {
namespace {

constexpr int kSignificantDigits = 18;
// Exponents beyond this already leave the double range whatever the digits are.
constexpr std::int64_t kExponentLimit = 100'000;

bool IsIgnored(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// Reads the text skipping the ignored characters.
class Scanner {
 public:
  explicit Scanner(std::string_view text) : text_(text) {}

  // The next character that counts, or '\0' at the end.
  char Peek() {
    while (position_ < text_.size() && IsIgnored(text_[position_])) ++position_;
    return position_ < text_.size() ? text_[position_] : '\0';
  }
  void Advance() { ++position_; }

 private:
  std::string_view text_;
  std::size_t position_ = 0;
};

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// digits * 10^exponent through double precision; 0 when it underflows, infinity when it
// overflows (the caller clamps).
double DecimalToDouble(std::uint64_t digits, std::int64_t exponent) {
  // Both factors exact and one rounding: the correctly rounded result.
  static constexpr double kExactPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                            1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                            1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
  if (digits < (std::uint64_t{1} << 53) && exponent >= -22 && exponent <= 22) {
    const double mantissa = static_cast<double>(digits);
    return exponent >= 0 ? mantissa * kExactPowers[exponent] : mantissa / kExactPowers[-exponent];
  }
  // 18 digits, 'e' and an exponent of at most 7 characters.
  char buffer[32];
  char* end = std::to_chars(buffer, buffer + 20, digits).ptr;
  *end++ = 'e';
  end = std::to_chars(end, buffer + sizeof buffer, exponent).ptr;
  double value = 0;
  const auto result = std::from_chars(buffer, end, value);
  if (result.ec == std::errc::result_out_of_range) {
    // Out of range one way or the other: the power of ten of the leading digit decides.
    int digit_count = 0;
    for (std::uint64_t rest = digits; rest != 0; rest /= 10) ++digit_count;
    return exponent + digit_count > 0 ? std::numeric_limits<double>::infinity() : 0.0;
  }
  return value;
}

}  // namespace

float ParseNumber(std::string_view text) {
  Scanner scanner(text);
  bool negative = false;
  if (scanner.Peek() == '+' || scanner.Peek() == '-') {
    negative = scanner.Peek() == '-';
    scanner.Advance();
  }

  std::uint64_t digits = 0;  // the significant digits kept
  int kept = 0;
  std::int64_t shift = 0;  // power of ten of the last kept digit
  bool point = false;
  for (;;) {
    const char c = scanner.Peek();
    if (IsDigit(c)) {
      if (kept > 0 || c != '0') {
        if (kept < kSignificantDigits) {
          digits = digits * 10 + static_cast<std::uint64_t>(c - '0');
          ++kept;
          if (point) --shift;
        } else if (!point) {
          ++shift;
        }
      } else if (point) {
        --shift;  // a leading zero after the point
      }
    } else if (c == '.' && !point) {
      point = true;
    } else {
      break;
    }
    scanner.Advance();
  }
  if (digits == 0) return 0.0f;

  std::int64_t exponent = 0;
  const char marker = scanner.Peek();
  if (marker == 'E' || marker == 'e' || marker == 'D' || marker == 'd') {
    scanner.Advance();
    bool exponent_negative = false;
    if (scanner.Peek() == '+' || scanner.Peek() == '-') {
      exponent_negative = scanner.Peek() == '-';
      scanner.Advance();
    }
    while (IsDigit(scanner.Peek())) {
      if (exponent < kExponentLimit) exponent = exponent * 10 + (scanner.Peek() - '0');
      scanner.Advance();
    }
    if (exponent_negative) exponent = -exponent;
  }

  std::int64_t power = exponent + shift;
  if (power > kExponentLimit) power = kExponentLimit;
  if (power < -kExponentLimit) power = -kExponentLimit;
  const double magnitude = DecimalToDouble(digits, power);
  // From halfway above the largest single up, the nearest single would be infinity.
  const float stored = magnitude >= 0x1.ffffffp+127 ? std::numeric_limits<float>::max()
                                                    : static_cast<float>(magnitude);
  if (stored == 0) return 0.0f;
  return negative ? -stored : stored;
}

}  // namespace slau
