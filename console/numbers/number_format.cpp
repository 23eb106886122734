#include "console/numbers/number_format.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "console/numbers/wide_integer.h"

namespace slau {
namespace {

// The exact value of a single is m * 2^q with m below 2^24. Its decimal digits come from the
// integer floor(m * 2^q * 10^k) for a k that makes it 17 digits long, computed exactly
// (console/numbers/wide_integer.h): as a product with 5^k for the small values, as a division by
// 5^-k for the large ones.
constexpr std::uint64_t kTen17 = 100'000'000'000'000'000ULL;
constexpr std::uint64_t kTen10 = 10'000'000'000ULL;

// floor(mantissa * 5^k * 2^shift) for k = 0..61; the caller guarantees the result fits in 64
// bits.
std::uint64_t ScaledByPowerOfFive(std::uint32_t mantissa, int k, int shift) {
  const wide::PowerOfFive& power = wide::kPowersOfFive[k];
  if (power.bits <= 40) {
    // Below 2^64 as it is: 5^k < 2^40 and the mantissa < 2^24.
    const std::uint64_t product = power.value.Bits(0) * mantissa;
    if (shift >= 0) return product << shift;
    return -shift < 64 ? product >> -shift : 0;
  }
  const wide::Integer product = wide::Multiply(power.value, power.words, mantissa);
  if (shift >= 0) return product.Bits(0) << shift;
  return product.Bits(-shift);
}

// floor(mantissa * 2^exponent / 10^power) for a whole value: floor(mantissa * 2^(exponent -
// power) / 5^power), with exponent <= 104 and 1 <= power <= 22 < exponent.
std::uint64_t DividedByPowerOfTen(std::uint32_t mantissa, int exponent, int power) {
  bool remainder = false;
  return wide::DivideByPowerOfFive(mantissa, exponent - power, power, remainder);
}

struct Decimal {
  std::uint32_t digits;  // without trailing zeros
  int count;             // number of digits, 1..7
  int exponent;          // power of ten of the last digit
};

// Seven significant digits of a positive finite single: the exact value taken to 16 digits,
// then the seventh digit raised when the eighth is 5 or more.
Decimal ToSevenDigits(float magnitude) {
  std::uint32_t bits;
  std::memcpy(&bits, &magnitude, sizeof bits);
  const int biased = static_cast<int>(bits >> 23);
  std::uint32_t mantissa = bits & 0x7FFFFFu;
  int binary_exponent;  // value = mantissa * 2^binary_exponent
  if (biased == 0) {
    binary_exponent = -149;
  } else {
    mantissa |= 0x800000u;
    binary_exponent = biased - 150;
  }
  const int top_bit = binary_exponent + 31 - std::countl_zero(mantissa);
  // floor(top_bit * log10(2)); the leading digit's power of ten is this or one more.
  int leading = (top_bit * 78913) >> 18;
  const int k = 16 - leading;

  std::uint64_t scaled = k >= 0 ? ScaledByPowerOfFive(mantissa, k, k + binary_exponent)
                                : DividedByPowerOfTen(mantissa, binary_exponent, -k);
  if (scaled >= kTen17) {
    scaled /= 10;
    ++leading;
  }
  // scaled holds the first 17 digits. Rounding to 16 digits lifts digits 8..16 to 500000000
  // (the seventh digit then goes up) exactly when digits 8..17 are 4999999995 or more: what
  // follows the 17th digit cannot cross that line, and a tie on it goes up under either tie
  // rule because the 16th digit is a 9.
  std::uint32_t digits = static_cast<std::uint32_t>(scaled / kTen10);
  if (scaled % kTen10 >= 4'999'999'995ULL) ++digits;
  if (digits == 10'000'000) {
    digits = 1'000'000;
    ++leading;
  }
  int count = 7;
  while (digits % 10 == 0) {
    digits /= 10;
    --count;
  }
  return Decimal{digits, count, leading - count + 1};
}

}  // namespace

std::string FormatNumber(float value) {
  if (std::isnan(value)) return " NaN";
  if (std::isinf(value)) return value < 0 ? "-Inf" : " Inf";
  if (value == 0) return " 0";  // negative zero too

  char text[16];
  int length = 0;
  text[length++] = value < 0 ? '-' : ' ';

  const Decimal decimal = ToSevenDigits(std::fabs(value));
  char digits[7];
  std::uint32_t rest = decimal.digits;
  for (int i = decimal.count - 1; i >= 0; --i) {
    digits[i] = static_cast<char>('0' + rest % 10);
    rest /= 10;
  }
  const int n = decimal.count;
  const int e = decimal.exponent;
  const int whole = e + n;  // digits before the point

  if (e >= -7 && e <= 7 && whole <= 7) {
    if (whole <= 0) {
      text[length++] = '.';
      for (int i = 0; i < -whole; ++i) text[length++] = '0';
      for (int i = 0; i < n; ++i) text[length++] = digits[i];
    } else {
      for (int i = 0; i < n && i < whole; ++i) text[length++] = digits[i];
      for (int i = n; i < whole; ++i) text[length++] = '0';
      if (whole < n) {
        text[length++] = '.';
        for (int i = whole; i < n; ++i) text[length++] = digits[i];
      }
    }
  } else {
    text[length++] = digits[0];
    if (n > 1) {
      text[length++] = '.';
      for (int i = 1; i < n; ++i) text[length++] = digits[i];
    }
    int power = whole - 1;
    text[length++] = 'E';
    text[length++] = power < 0 ? '-' : '+';
    if (power < 0) power = -power;
    if (power >= 100) text[length++] = static_cast<char>('0' + power / 100);
    text[length++] = static_cast<char>('0' + power / 10 % 10);
    text[length++] = static_cast<char>('0' + power % 10);
  }
  return std::string(text, length);
}

}  // namespace slau
