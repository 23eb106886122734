#include <gtest/gtest.h>

#include "console/text/cp866.h"
#include "console/text/keys.h"
#include "console/text/text.h"

namespace slau {
namespace {

TEST(TextTest, MidText) {
  struct Case {
    long start, count;
    const char* expected;
  };
  const Case cases[] = {{1, 3, "abc"}, {4, 10, "def"}, {6, 1, "f"}, {7, 1, ""},
                        {2, 0, ""},    {0, 2, "ab"},   {3, -1, ""}};
  for (const Case& c : cases) {
    EXPECT_EQ(MidText("abcdef", c.start, c.count), c.expected) << c.start << "," << c.count;
  }
}

TEST(TextTest, ComparisonIsUnsignedBytesWithTheShorterPrefixSmaller) {
  EXPECT_LT(CompareTexts("z", "\x80"), 0);  // Cyrillic letters sort above ASCII
  EXPECT_LT(CompareTexts("ab", "abc"), 0);
  EXPECT_GT(CompareTexts("b", "abc"), 0);
  EXPECT_EQ(CompareTexts("ab", "ab"), 0);
  EXPECT_LT(CompareTexts("", std::string_view("\0", 1)), 0);
  // The numeric fields accept characters above "," and below ":".
  EXPECT_TRUE(CompareTexts("-", ",") > 0 && CompareTexts("/", ":") < 0);
  EXPECT_FALSE(CompareTexts(":", ":") < 0);
}

TEST(TextTest, KeyTextsAndBlanks) {
  // Code 0, then the PC scan code: 48h, 50h, 4Bh, 4Dh, 4Fh.
  EXPECT_EQ(kUpKey, std::string_view("\0\x48", 2));
  EXPECT_EQ(kDownKey, std::string_view("\0\x50", 2));
  EXPECT_EQ(kLeftKey, std::string_view("\0\x4B", 2));
  EXPECT_EQ(kRightKey, std::string_view("\0\x4D", 2));
  EXPECT_EQ(kEndKey, std::string_view("\0\x4F", 2));
  EXPECT_EQ(ExtendedKey(scan_code::kF10), std::string_view("\0\x44", 2));
  EXPECT_EQ(CharText(13), kEnterKey);
  EXPECT_EQ(CharText(0).size(), 1u);
  EXPECT_EQ(Blanks(3), "   ");
  EXPECT_EQ(Blanks(-2), "");
}

TEST(Cp866Test, LiteralsAreConvertedToCodePage866) {
  EXPECT_EQ("Аа Яя рп Ёё"_cp, "\x80\xA0 \x9F\xEF \xE0\xAF \xF0\xF1");
  EXPECT_EQ("░█"_cp, "\xB0\xDB");
  EXPECT_EQ("Кафедpа"_cp.size(), 7u);
  EXPECT_EQ("Кафедpа"_cp[5], 'p');
}

TEST(Cp866Test, EveryCodeRoundTripsThroughUnicode) {
  for (int code = 1; code < 256; ++code) {
    const std::string cp866(1, static_cast<char>(code));
    std::string utf8;
    AppendUtf8(utf8, kCp866Glyphs[code]);
    const auto back = Cp866FromUtf8(utf8);
    ASSERT_TRUE(back) << code;
    // Codes 1..31 and 127 show as picture glyphs, which map back to the same codes.
    EXPECT_EQ(*back, cp866) << code;
  }
  EXPECT_FALSE(Cp866FromUtf8("€"));
}

// Only the shortest form of a code point up to U+10FFFF is a character: each case is a whole
// sequence, accepted as its code point or refused (0).
TEST(Cp866Test, TheUtf8DecoderTakesOnlyWellFormedSequences) {
  const std::pair<const char*, char32_t> cases[] = {
      {"A", U'A'},
      {"\xC2\x80", 0x80},
      {"\xDF\xBF", 0x7FF},
      {"\xE0\xA0\x80", 0x800},
      {"\xED\x9F\xBF", 0xD7FF},
      {"\xEE\x80\x80", 0xE000},
      {"\xEF\xBF\xBF", 0xFFFF},
      {"\xF0\x90\x80\x80", 0x10000},
      {"\xF4\x8F\xBF\xBF", 0x10FFFF},
      // Overlong forms of NUL, "/" and U+FFFF.
      {"\xC0\x80", 0},
      {"\xC1\xBF", 0},
      {"\xE0\x80\xAF", 0},
      {"\xE0\x9F\xBF", 0},
      {"\xF0\x8F\xBF\xBF", 0},
      // Surrogates, and what lies above U+10FFFF.
      {"\xED\xA0\x80", 0},
      {"\xED\xBF\xBF", 0},
      {"\xF4\x90\x80\x80", 0},
      {"\xF5\x80\x80\x80", 0},
      {"\xFF", 0},
      // Stray continuation bytes, sequences cut short or broken by another character.
      {"\x80", 0},
      {"\xBF", 0},
      {"\xD0", 0},
      {"\xE2\x82", 0},
      {"\xF0\x9F\x98", 0},
      {"\xD0"
       "A",
       0},
      {"\xE2\x82"
       "A",
       0},
  };
  for (const auto& [bytes, code_point] : cases) {
    const std::string_view text(bytes);
    std::size_t pos = 0;
    const auto decoded = DecodeUtf8(text, pos);
    if (code_point == 0) {
      EXPECT_FALSE(decoded) << ::testing::PrintToString(text);
      EXPECT_EQ(pos, 0u) << ::testing::PrintToString(text);
    } else {
      EXPECT_EQ(decoded, std::optional<char32_t>(code_point)) << ::testing::PrintToString(text);
      EXPECT_EQ(pos, text.size()) << ::testing::PrintToString(text);
    }
  }
}

}  // namespace
}  // namespace slau
