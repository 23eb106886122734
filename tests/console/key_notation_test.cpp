/*
 * Checks the written notation for keys in both directions: parsing a string into a list of key
 * texts, and formatting one key text back into notation. A key text is either one byte or a zero
 * byte followed by a code. Parsing reports failure through an empty result and a reason in the
 * error string.
 */
#include <gtest/gtest.h>

#include "console/key_notation.h"
#include "console/keys.h"

namespace slau {
namespace {

// {x..} gives a single byte and {s..} a zero byte plus the code, so {x00} is one byte and {s3F}
// two. Line breaks between keys yield no key.
TEST(KeyNotationTest, ParsesCharactersNamesAndCodes) {
  struct Case {
    const char* notation;
    std::vector<Text> keys;
  };
  const Case cases[] = {
      {"1{Enter}", {"1", "\r"}},
      {"{Up}{Down}{Left}{Right}{End}",
       {Text(kUpKey), Text(kDownKey), Text(kLeftKey), Text(kRightKey), Text(kEndKey)}},
      {"{Esc}{Backspace}{Tab}", {"\x1B", "\x08", "\x09"}},
      {"{Home}{PgUp}{PgDn}{Ins}{Del}",
       {{'\0', 0x47}, {'\0', 0x49}, {'\0', 0x51}, {'\0', 0x52}, {'\0', 0x53}}},
      {"{F1}{F10}", {{'\0', 0x3B}, {'\0', 0x44}}},
      {"Дa", {"\x84", "a"}},  // Cyrillic Д, then Latin a
      {"a\nb\r\nc", {"a", "b", "c"}},
      {"{x7B}{x7d}{s3F}{x00}", {"{", "}", {'\0', 0x3F}, Text(1, '\0')}},
      {"", {}},
  };
  for (const Case& c : cases) {
    std::string error;
    const auto keys = ParseKeyNotation(c.notation, error);
    // Has to be an ASSERT, as the result is dereferenced on the next line.
    ASSERT_TRUE(keys) << c.notation << ": " << error;
    EXPECT_EQ(*keys, c.keys) << c.notation;
  }
}

TEST(KeyNotationTest, RejectsBadNotationWithAReason) {
  // In turn: wrong letter case, no closing brace, a stray closing brace, one hex digit, no hex
  // digits, an empty name, a character without a code, and an incomplete UTF-8 sequence.
  for (const char* bad : {"{enter}", "{Enter", "a}b", "{x4}", "{xGG}", "{}", "€", "\xC3"}) {
    std::string error;
    EXPECT_FALSE(ParseKeyNotation(bad, error)) << bad;
    EXPECT_FALSE(error.empty()) << bad;
  }
}

TEST(KeyNotationTest, EveryKeyTextRoundTrips) {
  for (int code = 0; code < 256; ++code) {
    for (const Text& key :
         {Text(1, static_cast<char>(code)), Text{'\0', static_cast<char>(code)}}) {
      std::string error;
      const std::string notation = FormatKeyNotation(key);
      const auto keys = ParseKeyNotation(notation, error);
      ASSERT_TRUE(keys) << notation << ": " << error;
      ASSERT_EQ(keys->size(), 1u) << notation;
      EXPECT_EQ(keys->front(), key) << notation;
    }
  }
  // The loop would also accept hex notation for these keys; here the names are required.
  EXPECT_EQ(FormatKeyNotation(kUpKey), "{Up}");
  EXPECT_EQ(FormatKeyNotation("\r"), "{Enter}");
}

}  // namespace
}  // namespace slau
