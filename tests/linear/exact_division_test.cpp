#include "linear/exact_division.h"

#include <gtest/gtest.h>

namespace slau {
namespace {

BigInt Power(unsigned base, unsigned exponent) {
  return boost::multiprecision::pow(BigInt(base), exponent);
}

// Quotients and divisors of one limb and of many, odd and even, of either sign; the dividend is
// their product, so the quotient is known.
TEST(ExactDivisionTest, ProductsDivideBackToTheirQuotient) {
  const BigInt values[] = {1,
                           -1,
                           7,
                           Power(2, 64),
                           Power(3, 40),
                           -Power(3, 200) * Power(2, 13),
                           Power(10, 700) + 1,
                           -(Power(7, 900) - Power(2, 500))};
  for (const BigInt& quotient : values) {
    for (const BigInt& divisor : values) {
      BigInt value = quotient * divisor, result = 12345;
      ASSERT_TRUE(ExactDivisor(divisor).Divide(value, result)) << quotient << " " << divisor;
      EXPECT_EQ(result, quotient) << divisor;
    }
    BigInt zero = 0, result = 5;
    ASSERT_TRUE(ExactDivisor(quotient).Divide(zero, result));
    EXPECT_EQ(result, 0);
  }
}

// A remainder anywhere, in the low limbs, the high ones, or in the trailing zero bits the
// divisor has, is reported.
TEST(ExactDivisionTest, ARemainderIsReported) {
  const BigInt big = Power(3, 300), even = Power(3, 150) * Power(2, 70);
  struct Case {
    BigInt value, divisor;
  } cases[] = {
      {big * big + 1, big},
      {big * big - 1, big},
      {big * big + big * Power(2, 400), big * 3},
      {even * big + Power(2, 69), even},
      {even * big + Power(2, 71), even},
      {-(even * 5 + 1), -even},
      {big, big * 2},
      {Power(2, 64) + 1, 3},
  };
  for (Case& c : cases) {
    BigInt result;
    EXPECT_FALSE(ExactDivisor(c.divisor).Divide(c.value, result)) << c.divisor;
  }
}

}  // namespace
}  // namespace slau
