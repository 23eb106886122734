#include "linear/exact_rounding.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace slau {
// Named, so that the browser build can tell the exact arithmetic by its functions' names.
namespace exact {

constexpr long kSignificandBits = 24;
constexpr long kLowestUnit = -149;  // the exponent of the smallest subnormal single
constexpr long kHighestUnit = 104;  // the exponent of the last place of the largest single
// Integer parts of at least this many bits leave two bits below the last place kept.
constexpr long kWorkingBits = kSignificandBits + 2;

long BitLength(const BigInt& value) {
  return value == 0 ? 0 : static_cast<long>(boost::multiprecision::msb(value)) + 1;
}

BigInt Shifted(const BigInt& value, long bits) {
  return bits >= 0 ? BigInt(value << static_cast<unsigned>(bits))
                   : BigInt(value >> static_cast<unsigned>(-bits));
}

// The single nearest to (whole + tail) * 2^-scale, where whole >= 2^25 or the value lies in the
// subnormal range, and tail in [0, 1) is known only as zero or not (inexact).
float RoundScaled(const BigInt& whole, bool inexact, long scale, bool negative) {
  const long top = BitLength(whole) - 1 - scale;  // the value lies in [2^top, 2^(top + 1))
  const long unit = std::max(top - (kSignificandBits - 1), kLowestUnit);
  const long below = unit + scale;  // bits of whole under the last place kept
  BigInt kept = Shifted(whole, -below);
  if (below > 0) {
    const BigInt rest = whole - (kept << static_cast<unsigned>(below));
    const BigInt half = BigInt(1) << static_cast<unsigned>(below - 1);
    const bool odd = boost::multiprecision::bit_test(kept, 0);
    if (rest > half || (rest == half && (inexact || odd))) ++kept;
  }
  float magnitude = 0;
  if (unit > kHighestUnit) {
    magnitude = std::numeric_limits<float>::infinity();
  } else {
    // kept <= 2^24, so the product is exact unless it overflows to infinity.
    magnitude =
        std::ldexp(static_cast<float>(kept.convert_to<std::uint32_t>()), static_cast<int>(unit));
  }
  return negative ? -magnitude : magnitude;
}

}  // namespace exact

using namespace exact;

float RoundQuotient(const BigInt& numerator, const BigInt& denominator, long exponent) {
  if (numerator == 0) return 0.0f;
  const bool negative = numerator < 0;
  const BigInt magnitude = negative ? BigInt(-numerator) : numerator;
  // numerator * 2^shift / denominator has at least kWorkingBits bits before the point.
  const long shift = kWorkingBits - BitLength(magnitude) + BitLength(denominator);
  BigInt dividend = magnitude, divisor = denominator;
  if (shift >= 0) {
    dividend <<= static_cast<unsigned>(shift);
  } else {
    divisor <<= static_cast<unsigned>(-shift);
  }
  BigInt whole, rest;
  boost::multiprecision::divide_qr(dividend, divisor, whole, rest);
  return RoundScaled(whole, rest != 0, shift - exponent, negative);
}

float RoundDyadic(const Dyadic& value) {
  return RoundQuotient(value.mantissa, 1, value.exponent);
}

float RoundSquareRoot(const BigInt& numerator, const BigInt& denominator, long exponent) {
  if (numerator <= 0) return 0.0f;
  // floor(sqrt(floor(z))) = floor(sqrt(z)): the root of the integer part of
  // numerator / denominator * 2^(exponent + 2 * scale), which has at least 2 * kWorkingBits bits.
  long shift = 2 * kWorkingBits - BitLength(numerator) + BitLength(denominator);
  if ((shift - exponent) % 2 != 0) ++shift;
  BigInt dividend = numerator, divisor = denominator;
  if (shift >= 0) {
    dividend <<= static_cast<unsigned>(shift);
  } else {
    divisor <<= static_cast<unsigned>(-shift);
  }
  BigInt whole, rest;
  boost::multiprecision::divide_qr(dividend, divisor, whole, rest);
  BigInt root_rest;
  const BigInt root = boost::multiprecision::sqrt(whole, root_rest);
  return RoundScaled(root, rest != 0 || root_rest != 0, (shift - exponent) / 2, false);
}

}  // namespace slau
