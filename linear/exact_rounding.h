#pragma once
// The one rounding of an exact value to a single: the nearest single, ties to even, subnormal
// singles included. A value past the largest single becomes the infinity of its sign, as IEEE
// rounding gives it.

#include "linear/exact_number.h"

namespace slau {

// numerator / denominator * 2^exponent; the denominator positive.
float RoundQuotient(const BigInt& numerator, const BigInt& denominator, long exponent = 0);
float RoundDyadic(const Dyadic& value);
// The square root of numerator / denominator * 2^exponent, for a value of at least 0.
float RoundSquareRoot(const BigInt& numerator, const BigInt& denominator, long exponent = 0);

}  // namespace slau
