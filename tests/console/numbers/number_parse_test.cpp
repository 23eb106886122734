#include "console/numbers/number_parse.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>

namespace slau {
namespace {

struct ParseCase {
  const char* text;
  float value;
};

void ExpectParses(const ParseCase& c) {
  const float value = ParseNumber(c.text);
  EXPECT_EQ(std::bit_cast<std::uint32_t>(value), std::bit_cast<std::uint32_t>(c.value))
      << "text \"" << c.text << "\" gave " << value << ", expected " << c.value;
}

TEST(ParseNumberTest, ReadsSignsPointsExponentsAndBlanks) {
  const ParseCase cases[] = {
      {"12.5", 12.5f}, {"-.5", -0.5f}, {"1E3", 1000.0f}, {"1E-3", 0.001f}, {"2.5E+2", 250.0f},
      {"1 2", 12.0f},  {"1E", 1.0f},   {"-0", 0.0f},     {"E", 0.0f},      {"", 0.0f},
  };
  for (const auto& c : cases) ExpectParses(c);
}

TEST(ParseNumberTest, StopsAtTheFirstCharacterThatDoesNotFit) {
  const ParseCase cases[] = {
      {"1.2.3", 1.2f},  {"1/2", 1.0f},    {"5-", 5.0f},      {"1-2", 1.0f},
      {"1E-", 1.0f},    {"1E+", 1.0f},    {"3E2E1", 300.0f}, {"2.5x7", 2.5f},
      {"1.2.E3", 1.2f}, {"7E1.5", 70.0f}, {"4/3", 4.0f},     {"-/5", 0.0f},
  };
  for (const auto& c : cases) ExpectParses(c);
}

TEST(ParseNumberTest, GivesPlusZeroWithoutANonZeroDigit) {
  const ParseCase cases[] = {
      {".", 0.0f},   {"-", 0.0f},      {"-0", 0.0f}, {"E5", 0.0f},  {"--5", 0.0f},
      {"0E5", 0.0f}, {"-0.000", 0.0f}, {"+", 0.0f},  {"-E3", 0.0f}, {"/", 0.0f},
  };
  for (const auto& c : cases) ExpectParses(c);
}

TEST(ParseNumberTest, SkipsBlanksAndControlCharactersAndIgnoresCase) {
  const ParseCase cases[] = {
      {" - 1 2 . 5 ", -12.5f}, {"\t1\n2\r", 12.0f}, {"1 e 3", 1000.0f}, {"1e-2", 0.01f},
      {"2D2", 200.0f},         {"2d-1", 0.2f},      {"+7", 7.0f},       {"1 E - 3", 0.001f},
      {".5e1", 5.0f},          {"5.", 5.0f},        {"0012.50", 12.5f}, {"1E+02", 100.0f},
  };
  for (const auto& c : cases) ExpectParses(c);
}

TEST(ParseNumberTest, CountsOnlyEighteenSignificantDigits) {
  // Digits after the eighteenth only move the point, so these are truncated, not rounded.
  const ParseCase cases[] = {
      {"1234567890123456789", static_cast<float>(1234567890123456780.0)},
      {"0.0000123456789012345678999", static_cast<float>(1.23456789012345678e-5)},
      {"100000000000000000000000", 1e23f},
      {"1.000000000000000000000009", 1.0f},
  };
  for (const auto& c : cases) ExpectParses(c);
  // Just above the double midpoint below 16777219, a tie between singles that goes up to
  // 16777220; the first 18 digits stay below that midpoint and give 16777218.
  EXPECT_EQ(ParseNumber("16777218.99999999813735485077"), 16777218.0f);
}

TEST(ParseNumberTest, GoesThroughDoubleToTheNearestSingle) {
  // Just above the midpoint 1 + 2^-24 between two singles, but within half a double step of
  // it: the double is the midpoint itself, whose tie goes to 1; straight to single it would be
  // 1 + 2^-23.
  const std::string text = "1.00000005960464478";
  EXPECT_EQ(ParseNumber(text), 1.0f);
  EXPECT_EQ(ParseNumber(text), static_cast<float>(std::strtod(text.c_str(), nullptr)));
}

TEST(ParseNumberTest, StoresValuesBeyondTheSingleRangeAsTheLargestSingle) {
  const float largest = std::numeric_limits<float>::max();
  const ParseCase cases[] = {
      {"3.5E38", largest},
      {"-1E39", -largest},
      {"1E400", largest},
      {"-1E99999999999", -largest},
      {"3.4028235E38", largest},
      {"3.40282357E38", largest},
      {"1E-50", 0.0f},
      {"-1E-400", 0.0f},
      {"1E-45", std::numeric_limits<float>::denorm_min()},
      {"1.17549435E-38", std::numeric_limits<float>::min()},
      {"0.000000000000000000000000000000000000000000000000001E51", 1.0f},
  };
  for (const auto& c : cases) ExpectParses(c);
}

// The C library's conversion of a text in its own syntax, through double to single as
// ParseNumber reads it.
float LibraryValue(const std::string& text) {
  const double value = std::strtod(text.c_str(), nullptr);
  if (std::fabs(value) >= 0x1.ffffffp+127) {
    return std::copysign(std::numeric_limits<float>::max(), static_cast<float>(value));
  }
  const float stored = static_cast<float>(value);
  return stored == 0 ? 0.0f : stored;
}

TEST(ParseNumberTest, MatchesTheLibraryForWellFormedTexts) {
  std::mt19937 generator(5151);
  auto pick = [&](int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(generator);
  };
  int failures = 0;
  for (int i = 0; i < 100'000; ++i) {
    // Up to 24 digits, a point somewhere, an optional exponent. For the library the digits
    // after the eighteenth significant one become zeros, which is what counting only 18 means.
    std::string digits;
    const int count = pick(1, 24);
    for (int d = 0; d < count; ++d) digits += static_cast<char>('0' + pick(0, 9));
    std::string kept = digits;
    const std::size_t first = kept.find_first_not_of('0');
    for (std::size_t d = first; d < kept.size(); ++d) {
      if (d - first >= 18) kept[d] = '0';
    }
    const int point = pick(-1, count);
    std::string mantissa = digits;
    if (point >= 0) {
      mantissa.insert(static_cast<std::size_t>(point), ".");
      kept.insert(static_cast<std::size_t>(point), ".");
    }
    const std::string sign = pick(0, 1) ? "-" : "";
    std::string library = sign + kept;
    std::string typed = sign + mantissa;
    if (pick(0, 2) != 0) {
      const int exponent = pick(-60, 50);
      const std::string letter = pick(0, 1) ? "E" : "d";
      const std::string exponent_sign = exponent < 0 ? "-" : (pick(0, 1) ? "+" : "");
      library += "e" + std::to_string(exponent);
      typed += letter + exponent_sign + std::to_string(std::abs(exponent));
    }
    if (first == std::string::npos) continue;  // no non-zero digit: +0
    const float expected = LibraryValue(library);
    const float actual = ParseNumber(typed);
    if (std::bit_cast<std::uint32_t>(actual) != std::bit_cast<std::uint32_t>(expected) &&
        ++failures <= 20) {
      ADD_FAILURE() << "\"" << typed << "\" gave " << actual << ", library " << expected;
    }
  }
  EXPECT_EQ(failures, 0);
}

TEST(ParseNumberTest, TakesTheDoubleOfAMidpointBetweenSinglesToTheEvenSingle) {
  // For singles of every magnitude, the 17-digit text of the double midway to the next single:
  // the text reads as that double exactly, and the tie between the singles goes to the even one,
  // whichever side of the midpoint the text lies (straight to single it would round by that
  // side). These texts take every route of the conversion: exponents below -22 and above 22,
  // and 17 digits beyond 2^53.
  int cases = 0;
  for (int binary = -126; binary <= 127; binary += 3) {
    for (const float start : {1.0f, 1.3f, 1.7f, 1.9999f}) {
      const float low = std::ldexp(start, binary);
      const float high = std::nextafter(low, std::numeric_limits<float>::infinity());
      if (!std::isfinite(high)) continue;
      const double midpoint = (static_cast<double>(low) + high) / 2;
      char text[40];
      std::snprintf(text, sizeof text, "%.16e", midpoint);
      ASSERT_EQ(std::strtod(text, nullptr), midpoint) << text;
      const float even = (std::bit_cast<std::uint32_t>(low) & 1) == 0 ? low : high;
      ExpectParses({text, even});
      ++cases;
    }
  }
  EXPECT_GT(cases, 300);
}

TEST(ParseNumberTest, ValuesAboutHalfTheSmallestSingleRoundThroughDouble) {
  // 2^-150, half the smallest single, is 7.006492321624085354618...E-46, and the double after it
  // lies 2^-202 above. A text up to half that step above 2^-150 reads as 2^-150, whose tie goes
  // to 0; from 7.0064923216240861325E-46 up the double lies above it and the single is the
  // smallest. Far below, 0.
  const float smallest = std::numeric_limits<float>::denorm_min();
  const ParseCase cases[] = {
      {"700649232162408535E-63", 0.0f}, {"700649232162408536E-63", 0.0f},
      {"700649232162408613E-63", 0.0f}, {"700649232162408614E-63", smallest},
      {"999999999999999999E-65", 0.0f}, {"1.4E-45", smallest},
  };
  for (const auto& c : cases) ExpectParses(c);
}

}  // namespace
}  // namespace slau
