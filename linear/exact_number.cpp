#include "linear/exact_number.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "linear/exact_rounding.h"

namespace slau {
// Named, so that the browser build can tell the exact arithmetic by its functions' names.
namespace exact {

// Brings a non-zero mantissa to an odd one, so that equal values look alike.
Dyadic Normalised(Dyadic value) {
  if (value.mantissa == 0) return {0, 0};
  const auto zeros = boost::multiprecision::lsb(abs(value.mantissa));
  if (zeros != 0) {
    // Exact: the bits shifted out are zeros, whatever the sign.
    value.mantissa /= BigInt(1) << static_cast<unsigned>(zeros);
    value.exponent += static_cast<long>(zeros);
  }
  return value;
}

// a and b over the smaller of their exponents: the mantissas then add as integers.
void Align(const Dyadic& a, const Dyadic& b, BigInt& a_scaled, BigInt& b_scaled, long& exponent) {
  exponent = std::min(a.exponent, b.exponent);
  a_scaled = a.mantissa << static_cast<unsigned>(a.exponent - exponent);
  b_scaled = b.mantissa << static_cast<unsigned>(b.exponent - exponent);
}

}  // namespace exact

using namespace exact;

Dyadic ExactSingle(float value) {
  if (std::isnan(value)) return {0, 0};
  if (std::isinf(value)) {
    value = value > 0 ? std::numeric_limits<float>::max() : -std::numeric_limits<float>::max();
  }
  int exponent = 0;
  const float fraction = std::frexp(value, &exponent);  // value = fraction * 2^exponent
  const auto mantissa = static_cast<std::int32_t>(std::ldexp(fraction, 24));
  return Normalised({mantissa, exponent - 24L});
}

Dyadic operator*(const Dyadic& a, const Dyadic& b) {
  if (a.mantissa == 0 || b.mantissa == 0) return {0, 0};
  return {a.mantissa * b.mantissa, a.exponent + b.exponent};
}

Dyadic operator+(const Dyadic& a, const Dyadic& b) {
  if (a.mantissa == 0) return b;
  if (b.mantissa == 0) return a;
  Dyadic sum;
  BigInt a_scaled, b_scaled;
  Align(a, b, a_scaled, b_scaled, sum.exponent);
  sum.mantissa = a_scaled + b_scaled;
  return sum;
}

Dyadic operator-(const Dyadic& a, const Dyadic& b) {
  Dyadic negated = b;
  negated.mantissa = -negated.mantissa;
  return a + negated;
}

Dyadic Magnitude(Dyadic a) {
  if (a.mantissa < 0) a.mantissa = -a.mantissa;
  return a;
}

int Compare(const Dyadic& a, const Dyadic& b) {
  BigInt a_scaled, b_scaled;
  long exponent = 0;
  Align(a, b, a_scaled, b_scaled, exponent);
  return a_scaled < b_scaled ? -1 : (a_scaled == b_scaled ? 0 : 1);
}

ExactNumber::ExactNumber(float value) : ExactNumber(ExactSingle(value), 1) {}

ExactNumber::ExactNumber(const Dyadic& value, const BigInt& over) {
  if (value.exponent >= 0) {
    numerator = value.mantissa << static_cast<unsigned>(value.exponent);
    denominator = over;
  } else {
    numerator = value.mantissa;
    denominator = over << static_cast<unsigned>(-value.exponent);
  }
}

float ExactNumber::ToSingle() const {
  return RoundQuotient(numerator, denominator);
}

bool operator==(const ExactNumber& a, const ExactNumber& b) {
  if (a.denominator == b.denominator) return a.numerator == b.numerator;
  return a.numerator * b.denominator == b.numerator * a.denominator;
}

}  // namespace slau
