/*
 * Checks the text helpers on small fixed tables: reading and overwriting inside a text by
 * one-based position, byte order in comparisons, and the texts of keys and blanks. It then checks
 * the conversion between UTF-8 and code page 866 in both directions.
 */
#include <gtest/gtest.h>

#include "console/cp866.h"
#include "console/keys.h"
#include "console/text.h"

namespace slau {
namespace {

TEST(TextTest, MidText) {
  struct Case {
    long start, count;
    const char* expected;
  };
  // A start of 7 lies one past the end and gives an empty text, a start of 0 reads from the first
  // character, and a negative count reads nothing.
  const Case cases[] = {{1, 3, "abc"}, {4, 10, "def"}, {6, 1, "f"}, {7, 1, ""},
                        {2, 0, ""},    {0, 2, "ab"},   {3, -1, ""}};
  for (const Case& c : cases) {
    EXPECT_EQ(MidText("abcdef", c.start, c.count), c.expected) << c.start << "," << c.count;
  }
}

TEST(TextTest, SetMidTextNeverChangesTheLength) {
  struct Case {
    long start, count;
    const char* source;
    const char* expected;
  };
  // The write stops at the first limit met: from 5 only two places remain, so XY lands and Z is
  // dropped; from 3 the one-character source ends it although the count is 9.
  const Case cases[] = {{1, 2, "XYZ", "XYcdef"},
                        {5, 9, "XYZ", "abcdXY"},
                        {3, 9, "X", "abXdef"},
                        {2, 0, "XYZ", "abcdef"}};
  for (const Case& c : cases) {
    Text target = "abcdef";
    SetMidText(target, c.start, c.count, c.source);
    EXPECT_EQ(target, c.expected) << c.start << "," << c.count << "," << c.source;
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
  EXPECT_EQ(KeyText(0x4800), kUpKey);
  EXPECT_EQ(KeyText(0x5000), kDownKey);
  EXPECT_EQ(KeyText(0x4B00), kLeftKey);
  EXPECT_EQ(KeyText(0x4D00), kRightKey);
  EXPECT_EQ(KeyText(0x4F00), kEndKey);
  EXPECT_EQ(CharText(13), kEnterKey);
  EXPECT_EQ(CharText(0).size(), 1u);
  EXPECT_EQ(Blanks(3), "   ");
  EXPECT_EQ(Blanks(-2), "");
}

TEST(Cp866Test, LiteralsAreConvertedToCodePage866) {
  EXPECT_EQ("Аа Яя рп Ёё"_cp, "\x80\xA0 \x9F\xEF \xE0\xAF \xF0\xF1");
  EXPECT_EQ("░█"_cp, "\xB0\xDB");
  // Six Cyrillic letters and a Latin p: 13 bytes in UTF-8, 7 in the code page.
  EXPECT_EQ("Кафедpа"_cp.size(), 7u);
  EXPECT_EQ("Кафедpа"_cp[5], 'p');
}

TEST(Cp866Test, EveryCodeRoundTripsThroughUnicode) {
  for (int code = 1; code < 256; ++code) {
    const std::string cp866(1, static_cast<char>(code));
    const auto back = Cp866FromUtf8(Utf8FromCp866(cp866));
    ASSERT_TRUE(back) << code;
    // Codes 1..31 and 127 show as picture glyphs, which map back to the same codes.
    EXPECT_EQ(*back, cp866) << code;
  }
  // The euro sign has no code in page 866, so the conversion yields no value.
  EXPECT_FALSE(Cp866FromUtf8("€"));
}

}  // namespace
}  // namespace slau
