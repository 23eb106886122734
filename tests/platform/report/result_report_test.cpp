// Numbers of the results report: every single reads back as itself from its text, which is JSON.

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <regex>
#include <string>

#include "platform/report/result_report.h"

namespace slau {
namespace {

TEST(ResultReportTest, EveryNumberReadsBackAsTheSameSingle) {
  const std::regex json_number(R"(-?(0|[1-9][0-9]*)(\.[0-9]+)?([eE][-+]?[0-9]+)?)");
  const std::regex more_than_nine_digits(R"([1-9]([^1-9eE]*[1-9]){9})");
  // Every 65 537th bit pattern, both signs, subnormals and the ends of the range among them.
  for (std::uint64_t bits = 0; bits <= 0xFFFFFFFFu; bits += 65537) {
    const float value = std::bit_cast<float>(static_cast<std::uint32_t>(bits));
    const std::string text = JsonNumber(value);
    if (!std::isfinite(value)) {
      ASSERT_EQ(text, "null") << bits;
      continue;
    }
    ASSERT_TRUE(std::regex_match(text, json_number)) << bits << " " << text;
    ASSERT_FALSE(std::regex_search(text.substr(0, text.find_first_of("eE")), more_than_nine_digits))
        << text;
    const float back = std::strtof(text.c_str(), nullptr);
    ASSERT_EQ(std::bit_cast<std::uint32_t>(back), bits) << text;
  }
}

TEST(ResultReportTest, ShortestTexts) {
  const struct {
    float value;
    const char* text;
  } cases[] = {
      {0.0f, "0"},
      {-0.0f, "-0"},
      {1.0f, "1"},
      {0.1f, "0.1"},
      {1.0f / 3, "0.33333334"},
      {16777216.0f, "16777216"},
      {1118257792.0f, "1.1182578e+09"},
      {1e20f, "1e+20"},
      {1.5e-7f, "1.5e-07"},
      {3.4028235e38f, "3.4028235e+38"},
      {1e-45f, "1e-45"},
      {INFINITY, "null"},
      {NAN, "null"},
  };
  for (const auto& c : cases) EXPECT_EQ(JsonNumber(c.value), c.text) << c.value;
}

}  // namespace
}  // namespace slau
