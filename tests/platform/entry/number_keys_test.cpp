// The text typed for a number from a file: the shortest that the number fields take and that
// reads back as the very same single.

#include "platform/entry/number_keys.h"

#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <random>

#include "console/fields/number_field.h"
#include "console/numbers/number_parse.h"

namespace slau {
namespace {

TEST(ShortestNumberText, Values) {
  const struct {
    float value;
    const char* text;
  } cases[] = {
      {0.0f, "0"},
      {-0.0f, "0"},  // no typed text gives negative zero
      {1.0f, "1"},
      {-1.0f, "-1"},
      {0.5f, ".5"},  // no zero before the point
      {0.1f, ".1"},
      {100.0f, "100"},  // as short as 1E2: written without exponent
      {1000.0f, "1E3"},
      {1234567.0f, "1234567"},
      {1e7f, "1E7"},
      {0.001f, ".001"},
      {1.5e-7f, "15E-8"},  // the point spent on nothing
      {1.0f / 3.0f, ".33333334"},
      {-1234.5678f, "-1234.5677"},
      // The largest single: a shorter decimal beyond it would be read as it only by clamping.
      {FLT_MAX, "34028235E31"},
      {FLT_MIN, "11754944E-45"},
      {std::nextafter(0.0f, 1.0f), "1E-45"},  // the smallest subnormal
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ShortestNumberText(c.value), c.text) << c.value;
  }
}

// Random bit patterns cover every exponent; the key text must be made of keys the fields take
// and give back the same bits.
TEST(ShortestNumberText, RandomSinglesComeBackBitForBit) {
  std::mt19937 random(20260101);
  std::size_t longest = 0;
  for (int i = 0; i < 20000; ++i) {
    const std::uint32_t bits = random();
    const float value = std::bit_cast<float>(bits);
    if (!std::isfinite(value) || value == 0) continue;
    const std::string text = ShortestNumberText(value);
    for (const char c : text) ASSERT_TRUE(IsNumberFieldCharacter(std::string(1, c))) << text;
    ASSERT_EQ(std::bit_cast<std::uint32_t>(ParseNumber(text)), bits) << text;
    longest = std::max(longest, text.size());
  }
  // Sign, nine digits and a two-digit negative exponent.
  EXPECT_EQ(longest, 14u);
}

}  // namespace
}  // namespace slau
