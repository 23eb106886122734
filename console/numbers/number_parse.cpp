#include "console/numbers/number_parse.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <limits>

#include "console/numbers/wide_integer.h"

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

// The conversion of digits * 10^exponent to the nearest double is exact integer arithmetic
// (console/numbers/wide_integer.h). Only the values a single can tell apart need the exact double:
// below 1E-46 every double rounds to a single 0, and from 1E39 up the value is past the single
// range.
constexpr int kLowestPower = -64;  // 18 digits times 10^-65 is below 1E-46
constexpr int kHighestPower = 39;

// The double nearest to (high + sticky) * 2^exponent, ties to even: high has its top bit set,
// sticky says that bits below it are set.
double NearestDouble(std::uint64_t high, int exponent, bool sticky) {
  const int top = exponent + 63;  // power of two of the top bit
  const int ulp = std::max(top - 52, -1074);
  const int drop = ulp - exponent;  // 11 or more
  std::uint64_t mantissa = 0;
  bool up = false;
  if (drop < 64) {
    mantissa = high >> drop;
    const std::uint64_t rest = high & ((std::uint64_t{1} << drop) - 1);
    const std::uint64_t half = std::uint64_t{1} << (drop - 1);
    up = rest > half || (rest == half && (sticky || (mantissa & 1) != 0));
  } else if (drop == 64) {
    up = high > (std::uint64_t{1} << 63) || sticky;
  }
  if (up) ++mantissa;
  int unit = ulp;
  if (mantissa == std::uint64_t{1} << 53) {
    mantissa >>= 1;
    ++unit;
  }
  if (unit > 971) return std::numeric_limits<double>::infinity();
  // mantissa * 2^unit: a subnormal for unit -1074 and a mantissa below 2^52.
  const std::uint64_t bits = (static_cast<std::uint64_t>(unit + 1074) << 52) + mantissa;
  double value;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

// digits * 10^power for power 0..kHighestPower: the exact product digits * 5^power, rounded
// once.
double ScaledUp(std::uint64_t digits, int power) {
  const wide::PowerOfFive& five = wide::kPowersOfFive[power];
  const wide::Integer product = wide::Multiply(five.value, five.words, digits);
  const int from = product.BitLength() - 64;
  if (from <= 0) return NearestDouble(product.Bits(0) << -from, power + from, false);
  return NearestDouble(product.Bits(from), power + from, product.AnyBitBelow(from));
}

// digits * 10^-q for q 1..-kLowestPower: the quotient of digits * 2^shift by 5^q, rounded once
// with its remainder as the sticky bits.
double ScaledDown(std::uint64_t digits, int q) {
  const int digit_bits = 64 - std::countl_zero(digits);
  const int shift = 62 - digit_bits + wide::kPowersOfFive[q].bits;  // quotient in (2^61, 2^63)
  const int exponent = -shift - q;
  // The estimate is the quotient or one less. Its bits below the double's last one decide the
  // rounding alike for both unless they lie next to the halfway point; only there the exact
  // quotient and remainder are needed.
  std::uint64_t quotient = wide::EstimateQuotient(digits, shift, q);
  int length = 64 - std::countl_zero(quotient);
  const int drop = length - 53;
  const std::uint64_t below = quotient & ((std::uint64_t{1} << drop) - 1);
  const std::uint64_t half = std::uint64_t{1} << (drop - 1);
  bool remainder = true;
  if (below + 1 >= half && below <= half) {
    quotient = wide::DivideByPowerOfFive(digits, shift, q, remainder);
    length = 64 - std::countl_zero(quotient);
  }
  return NearestDouble(quotient << (64 - length), exponent - (64 - length), remainder);
}

// digits * 10^exponent through double precision; 0 when it lies below every single, infinity
// when above (the caller clamps).
double DecimalToDouble(std::uint64_t digits, std::int64_t exponent) {
  // Both factors exact and one rounding: the correctly rounded result.
  static constexpr double kExactPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                            1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                            1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
  if (digits < (std::uint64_t{1} << 53) && exponent >= -22 && exponent <= 22) {
    const double mantissa = static_cast<double>(digits);
    return exponent >= 0 ? mantissa * kExactPowers[exponent] : mantissa / kExactPowers[-exponent];
  }
  if (exponent > kHighestPower) return std::numeric_limits<double>::infinity();
  if (exponent < kLowestPower) return 0.0;
  return exponent >= 0 ? ScaledUp(digits, static_cast<int>(exponent))
                       : ScaledDown(digits, static_cast<int>(-exponent));
}

// A sign before the digits: true for '-'.
bool ReadSign(Scanner& scanner) {
  const char c = scanner.Peek();
  if (c != '+' && c != '-') return false;
  scanner.Advance();
  return c == '-';
}

// The digits and the point: the significant digits kept, and the power of ten of the last kept
// digit.
struct Mantissa {
  std::uint64_t digits = 0;
  std::int64_t shift = 0;
};

Mantissa ReadMantissa(Scanner& scanner) {
  Mantissa mantissa;
  int kept = 0;
  bool point = false;
  for (;;) {
    const char c = scanner.Peek();
    if (IsDigit(c)) {
      if (kept > 0 || c != '0') {
        if (kept < kSignificantDigits) {
          mantissa.digits = mantissa.digits * 10 + static_cast<std::uint64_t>(c - '0');
          ++kept;
          if (point) --mantissa.shift;
        } else if (!point) {
          ++mantissa.shift;
        }
      } else if (point) {
        --mantissa.shift;  // a leading zero after the point
      }
    } else if (c == '.' && !point) {
      point = true;
    } else {
      break;
    }
    scanner.Advance();
  }
  return mantissa;
}

// The exponent after E, e, D or d; 0 without one.
std::int64_t ReadExponent(Scanner& scanner) {
  std::int64_t exponent = 0;
  const char marker = scanner.Peek();
  if (marker != 'E' && marker != 'e' && marker != 'D' && marker != 'd') return 0;
  scanner.Advance();
  const bool negative = ReadSign(scanner);
  while (IsDigit(scanner.Peek())) {
    if (exponent < kExponentLimit) exponent = exponent * 10 + (scanner.Peek() - '0');
    scanner.Advance();
  }
  return negative ? -exponent : exponent;
}

}  // namespace

float ParseNumber(std::string_view text) {
  Scanner scanner(text);
  const bool negative = ReadSign(scanner);
  const Mantissa mantissa = ReadMantissa(scanner);
  if (mantissa.digits == 0) return 0.0f;
  const std::int64_t exponent = ReadExponent(scanner);

  std::int64_t power = exponent + mantissa.shift;
  if (power > kExponentLimit) power = kExponentLimit;
  if (power < -kExponentLimit) power = -kExponentLimit;
  const double magnitude = DecimalToDouble(mantissa.digits, power);
  // From halfway above the largest single up, the nearest single would be infinity.
  const float stored = magnitude >= 0x1.ffffffp+127 ? std::numeric_limits<float>::max()
                                                    : static_cast<float>(magnitude);
  if (stored == 0) return 0.0f;
  return negative ? -stored : stored;
}

}  // namespace slau
