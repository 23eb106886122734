/*
 * Checks the text that FormatNumber gives for single precision values, first against tables of
 * known results and then against ReferenceText over large sets of values. The reference is itself
 * checked against known texts before the sweeps. The sweeps concentrate on places where the digits
 * or the form change, such as powers of ten and halfway points, and add fixed-seed pseudo-random
 * values. They share one comparison that limits the output but counts every mismatch.
 */
#include "console/numbers/number_format.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

#include "tests/console/numbers/number_reference.h"

namespace slau {
namespace {

using testing::ReferenceText;

struct FormatCase {
  float value;
  const char* text;
};

// The first position is a minus or a blank, and no zero stands before the point. Fixed form is
// used while seven places are enough: .0000001 fits, but 0.00000015 would need eight and becomes
// 1.5E-07, just as 10000000 has eight digits and becomes 1E+07.
TEST(FormatNumberTest, WritesASignPositionAndSevenDigitsInFixedOrExponentForm) {
  const FormatCase cases[] = {
      {0.0f, " 0"},
      {-0.0f, " 0"},
      {1.0f, " 1"},
      {-1.0f, "-1"},
      {0.5f, " .5"},
      {-0.25f, "-.25"},
      {1.0f / 3.0f, " .3333333"},
      {2.0f / 3.0f, " .6666667"},
      {3.5f, " 3.5"},
      {12.5f, " 12.5"},
      {100.0f, " 100"},
      {123.456f, " 123.456"},
      {-1234.5678f, "-1234.568"},
      {3.14159265f, " 3.141593"},
      {1234567.0f, " 1234567"},
      {9999999.0f, " 9999999"},
      {10000000.0f, " 1E+07"},
      {12345678.0f, " 1.234568E+07"},
      {15000000.0f, " 1.5E+07"},
      {0.001f, " .001"},
      {0.0001f, " .0001"},
      {0.0000001f, " .0000001"},
      {0.00000015f, " 1.5E-07"},
      {0.00000001f, " 1E-08"},
      {0.0123f, " .0123"},
      {0.01234567f, " 1.234567E-02"},
      {0.000123456f, " 1.23456E-04"},
      {-2.5E-12f, "-2.5E-12"},
      {3.4E38f, " 3.4E+38"},
      {0.1f, " .1"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FormatNumber(c.value), c.text) << "value " << c.value;
  }
}

// Whole numbers below 2^24 are exact in a single, so 12345665 really is a tie: 1234566 and then 5
// goes to 1234567, where rounding to even would keep 1234566. Negative values round by magnitude,
// with the same digits.
TEST(FormatNumberTest, RoundsTheEighthDigitHalvesUp) {
  const FormatCase cases[] = {
      // Exact ties: halves go up, not to even.
      {10000005.0f, " 1.000001E+07"},
      {12345665.0f, " 1.234567E+07"},
      {-12345665.0f, "-1.234567E+07"},
      // The single nearest 0.0099999998 has the digits 9999999 and then 7: the carry runs out
      // of the first digit.
      {0.0099999998f, " .01"},
      {-0.0099999998f, "-.01"},
      // 1 - 2^-24 has the digits 9999999 and then 4: no carry.
      {0.99999994f, " .9999999"},
      // 237395449999999893504 exactly: the closest any single comes below a halfway point; a
      // conversion that kept only 15 digits would round it up.
      {std::bit_cast<float>(0x614DE861u), " 2.373954E+20"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FormatNumber(c.value), c.text) << "value " << c.value;
  }
}

TEST(FormatNumberTest, ShowsTheEndsOfTheSingleRange) {
  const float largest = std::numeric_limits<float>::max();
  EXPECT_EQ(FormatNumber(largest), " 3.402823E+38");
  EXPECT_EQ(FormatNumber(-largest), "-3.402823E+38");
  EXPECT_EQ(FormatNumber(std::numeric_limits<float>::min()), " 1.175494E-38");
  // The smallest denormal has a single significant bit, yet seven digits of its exact value are
  // shown.
  EXPECT_EQ(FormatNumber(std::numeric_limits<float>::denorm_min()), " 1.401298E-45");
  EXPECT_EQ(FormatNumber(-std::numeric_limits<float>::denorm_min()), "-1.401298E-45");
}

TEST(FormatNumberTest, ShowsNonFiniteValuesAsWords) {
  const float infinity = std::numeric_limits<float>::infinity();
  EXPECT_EQ(FormatNumber(infinity), " Inf");
  EXPECT_EQ(FormatNumber(-infinity), "-Inf");
  EXPECT_EQ(FormatNumber(std::numeric_limits<float>::quiet_NaN()), " NaN");
  // An infinity keeps its sign, a NaN does not.
  EXPECT_EQ(FormatNumber(-std::numeric_limits<float>::quiet_NaN()), " NaN");
}

TEST(FormatNumberTest, ReferenceGivesTheKnownTexts) {
  // Guards the reference itself before the sweeps trust it.
  EXPECT_EQ(ReferenceText(0.01234567f), " 1.234567E-02");
  EXPECT_EQ(ReferenceText(0.0000001f), " .0000001");
  EXPECT_EQ(ReferenceText(-1234.5678f), "-1234.568");
  EXPECT_EQ(ReferenceText(10000000.0f), " 1E+07");
  EXPECT_EQ(ReferenceText(0.0099999998f), " .01");
  EXPECT_EQ(ReferenceText(1500.0f), " 1500");
}

void ExpectAsReference(const std::vector<float>& values) {
  int failures = 0;
  for (const float value : values) {
    const std::string expected = ReferenceText(value);
    const std::string actual = FormatNumber(value);
    // The count goes up only on a mismatch and keeps going after the twentieth, so the output
    // stays short while the final check still shows the total. The bits are printed because
    // neighbouring singles can look alike in decimal.
    if (actual != expected && ++failures <= 20) {
      ADD_FAILURE() << "bits 0x" << std::hex << std::bit_cast<std::uint32_t>(value) << std::dec
                    << " (" << static_cast<double>(value) << "): got \"" << actual
                    << "\", expected \"" << expected << "\"";
    }
  }
  EXPECT_EQ(failures, 0);
}

// The singles around x: the nearest one and `reach` steps to each side.
void AddNeighbours(std::vector<float>& values, double x, int reach) {
  const float nearest = static_cast<float>(x);
  float below = nearest;
  float above = nearest;
  values.push_back(nearest);
  for (int i = 0; i < reach; ++i) {
    // Stepping towards 0 stops at 0, so a non-negative x gives no negative values. With x = 1E-46
    // the nearest single is 0: below stays there and above becomes the smallest denormal.
    below = std::nextafter(below, 0.0f);
    above = std::nextafter(above, std::numeric_limits<float>::infinity());
    values.push_back(below);
    values.push_back(above);
  }
}

TEST(FormatNumberTest, MatchesTheReferenceAtTheDecimalBoundaries) {
  std::vector<float> values;
  // 1E-46 already rounds to 0 as a single, and 1E+38 is the last power of ten that a single can
  // hold.
  for (int power = -46; power <= 38; ++power) {
    const double ten = std::pow(10.0, power);
    AddNeighbours(values, ten, 3);              // powers of ten: fixed/exponent limits
    AddNeighbours(values, 9.9999995 * ten, 3);  // carry out of the first digit
    AddNeighbours(values, 9.999999 * ten, 2);   // largest seven digits
    AddNeighbours(values, 1.0000005 * ten, 2);  // halfway above a power of ten
    AddNeighbours(values, 1.234567 * ten, 1);   // seven digits: fixed or exponent
    AddNeighbours(values, 1.5 * ten, 1);
  }
  // Loops over a copy, because push_back can move the elements of values and would invalidate the
  // loop's iterators.
  for (const float value : std::vector<float>(values)) values.push_back(-value);
  ExpectAsReference(values);
}

TEST(FormatNumberTest, MatchesTheReferenceAtHalfwayPoints) {
  // Values whose eighth digit is a 5 followed by little: the halves-up rule decides.
  std::mt19937 generator(20240501);
  std::uniform_int_distribution<int> seven_digits(1'000'000, 9'999'999);
  // With seven digits in front, the products run from about 1E-46 to 1E+39, past both ends of the
  // single range.
  std::uniform_int_distribution<int> power(-52, 32);
  std::vector<float> values;
  for (int i = 0; i < 20'000; ++i) {
    const double halfway = (seven_digits(generator) + 0.5) * std::pow(10.0, power(generator));
    // For 1234567.5 the single is exact and must round up to 1234568; its neighbours 1234567.375
    // and 1234567.625 must go to 1234567 and 1234568.
    AddNeighbours(values, halfway, 1);
  }
  ExpectAsReference(values);
}

TEST(FormatNumberTest, MatchesTheReferenceForPseudoRandomBitPatterns) {
  std::mt19937 generator(19870611);
  std::vector<float> values;
  values.reserve(300'000);
  for (int i = 0; i < 300'000; ++i) {
    // The generator's result type may be wider than 32 bits, and bit_cast needs equal sizes. Any
    // pattern can turn up, including denormals, infinities and NaNs.
    values.push_back(std::bit_cast<float>(static_cast<std::uint32_t>(generator())));
  }
  ExpectAsReference(values);
}

TEST(FormatNumberTest, MatchesTheReferenceForWholeNumbersAroundTenMillion) {
  std::vector<float> values;
  // Both ranges are exact in a single. At 10000000 the form changes, and from there the eighth
  // digit is rounded away: 10000001 gives 1E+07.
  for (int whole = 9'999'000; whole <= 10'001'000; ++whole) values.push_back(whole);
  for (int whole = 1; whole <= 2000; ++whole) values.push_back(whole);
  ExpectAsReference(values);
}

}  // namespace
}  // namespace slau
