/*
 * Checks that exact integer fractions, and their square roots, are rounded to the nearest single
 * in one step, and that singles survive the way into exact form and back. Both rounding tests run
 * through tables of the same case type. Expected values are mostly hexadecimal literals, so the
 * comparisons are for equality, without a tolerance.
 */
#include "linear/exact_rounding.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace slau {
namespace {

constexpr float kInfinity = std::numeric_limits<float>::infinity();

BigInt Power(unsigned base, unsigned exponent) {
  return boost::multiprecision::pow(BigInt(base), exponent);
}

// The value meant is numerator / denominator * 2^exponent, or its square root in the second test.
// For example 2^24 + 1, 1 and -24 stand for 1 + 2^-24.
struct RoundingCase {
  const char* name;
  BigInt numerator;
  BigInt denominator;
  long exponent;
  float expected;  // the nearest single, worked out in exact fractions
};

TEST(ExactRoundingTest, QuotientsRoundOnceToTheNearestSingleTiesToEven) {
  // Dividing by this puts a 1 some 80 bits below the units. An intermediate rounding to double
  // would lose that bit, turn "just above a tie" into the tie itself and give 1.0.
  const BigInt two_80 = Power(2, 80);
  const RoundingCase cases[] = {
      {"1/3", 1, 3, 0, 0x1.555556p-2f},
      {"-2/3", -2, 3, 0, -0x1.555556p-1f},
      {"1/10", 1, 10, 0, 0x1.99999ap-4f},
      {"1 + 2^-24, a tie, to even below", Power(2, 24) + 1, 1, -24, 1.0f},
      {"1 + 3 * 2^-24, a tie, to even above", Power(2, 24) + 3, 1, -24, 0x1.000004p+0f},
      {"just above a tie", (Power(2, 24) + 1) * two_80 + 1, two_80, -24, 0x1.000002p+0f},
      {"the largest single", Power(2, 24) - 1, 1, 104, 0x1.fffffep+127f},
      {"halfway past the largest: infinity", Power(2, 25) - 1, 1, 103, kInfinity},
      {"-halfway past the largest", -(Power(2, 25) - 1), 1, 103, -kInfinity},
      {"just below that halfway", (Power(2, 25) - 1) * 7 - 1, 7, 103, 0x1.fffffep+127f},
      {"10^40", Power(10, 40), 1, 0, kInfinity},
      {"the smallest subnormal", 1, 1, -149, 0x1p-149f},
      {"half the smallest subnormal, to even: 0", 1, 1, -150, 0.0f},
      {"just above that half", two_80 + 1, two_80, -150, 0x1p-149f},
      {"1.5 times the smallest subnormal, to even", 3, 1, -150, 0x1p-148f},
      {"a subnormal rounding up to the smallest normal", Power(2, 24) - 1, 1, -150, 0x1p-126f},
      {"far below every single", 1, Power(3, 200), 0, 0.0f},
      {"0", 0, 5, 0, 0.0f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(RoundQuotient(c.numerator, c.denominator, c.exponent), c.expected);
  }
  // The value is a quarter of the smallest subnormal and rounds to zero. Since -0.0f == 0.0f, only
  // the sign bit tells whether the sign was kept.
  EXPECT_TRUE(std::signbit(RoundQuotient(-1, 1, -151)));  // a negative value below every single
}

TEST(ExactRoundingTest, SquareRootsAreCorrectlyRounded) {
  // The root of 3 * 2^-300 is 1.73 * 2^-150, or 0.87 of the smallest subnormal, so it rounds up to
  // that and not to 0.
  const RoundingCase cases[] = {
      {"2", 2, 1, 0, 0x1.6a09e6p+0f},
      {"1/4", 1, 4, 0, 0.5f},
      {"2/27, the root of 2/3 over 3", 2, 27, 0, 0x1.16b29p-2f},
      {"3 * 2^-300: the smallest subnormal", 3, 1, -300, 0x1p-149f},
      {"2^-298", 1, 1, -298, 0x1p-149f},
      {"10^80: past the largest", Power(10, 80), 1, 0, kInfinity},
      {"0", 0, 1, 0, 0.0f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(RoundSquareRoot(c.numerator, c.denominator, c.exponent), c.expected);
  }
}

TEST(ExactRoundingTest, EverySingleIsHeldExactly) {
  const float singles[] = {0.0f,  1.0f, -3.5f, 0x1p-149f, 0x1.fffffep+127f, -0x1.234566p-130f,
                           1e-30f};
  for (float value : singles) {
    SCOPED_TRACE(value);
    EXPECT_EQ(RoundDyadic(ExactSingle(value)), value);
    EXPECT_EQ(ExactNumber(value).ToSingle(), value);
  }
  // 2^25 / 3 is 11184810.67, which the single holds as 11184811.
  const Dyadic third = ExactSingle(1.0f / 3);
  EXPECT_EQ(third.mantissa, 11184811);  // 0x1.555556p-2 = 11184811 * 2^-25
  EXPECT_EQ(third.exponent, -25);
}

}  // namespace
}  // namespace slau
