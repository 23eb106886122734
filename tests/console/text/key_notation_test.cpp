/*
 * Checks the notation for key presses, in which characters stand for themselves and names or codes
 * stand in braces, against key texts of one code page 866 byte, or of code 0 and a second byte.
 * One table holds good notations, another bad ones with the error expected. The bad ones also go
 * through the incremental reader, whose result must not depend on where the input is cut, and the
 * last test formats key texts and parses them back.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "console/text/key_notation.h"
#include "console/text/keys.h"

namespace slau {
namespace {

TEST(KeyNotationTest, ParsesCharactersNamesAndCodes) {
  struct Case {
    const char* notation;
    std::vector<Text> keys;
  };
  // {x..} gives a text of one byte and {s..} one of two bytes, the first being 0. Line breaks, LF
  // or CR LF, give no key; Enter has to be written by name.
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
    const auto keys = ParseKeyNotation(c.notation);
    ASSERT_TRUE(keys) << c.notation;
    EXPECT_EQ(*keys, c.keys) << c.notation;
  }
}

using Kind = KeyNotationError::Kind;

// The offset counts bytes, not characters: Д takes bytes 0 and 1, so a stray byte after it is at
// 2. A brace error points to the brace itself, and an overlong name counts as unclosed even though
// a closing brace follows.
struct BadCase {
  const char* notation;
  Kind kind;
  std::size_t offset;
};

// Every malformed UTF-8 sequence is refused as such, at the offset where it starts: overlong
// forms, surrogates, code points above U+10FFFF, stray continuation bytes, sequences cut short.
const BadCase kBadNotations[] = {
    {"{enter}", Kind::kUnknownKey, 0},
    {"ab{}", Kind::kUnknownKey, 2},
    {"{x4}", Kind::kUnknownKey, 0},
    {"{xGG}", Kind::kUnknownKey, 0},
    {"{Enter", Kind::kUnclosedBrace, 0},
    {"1{Up}{Aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa}", Kind::kUnclosedBrace, 5},
    {"a}b", Kind::kStrayBrace, 1},
    {"x€", Kind::kNoCodePage866Code, 1},
    {"\xC3", Kind::kMalformedUtf8, 0},
    {"1\xC0\x80", Kind::kMalformedUtf8, 1},
    {"{Up}\xE0\x80\xAF", Kind::kMalformedUtf8, 4},
    {"\xED\xA0\x80", Kind::kMalformedUtf8, 0},
    {"\xF4\x90\x80\x80", Kind::kMalformedUtf8, 0},
    {"Д\x80", Kind::kMalformedUtf8, 2},
    {"ab\xE2\x82", Kind::kMalformedUtf8, 2},
    {"\xFF", Kind::kMalformedUtf8, 0},
};

TEST(KeyNotationTest, RejectsBadNotationWithWhatAndWhere) {
  for (const BadCase& c : kBadNotations) {
    // A new object for each case, so that no kind or offset is left over from the case before.
    KeyNotationError error;
    EXPECT_FALSE(ParseKeyNotation(c.notation, &error)) << c.notation;
    EXPECT_EQ(error.kind, c.kind) << c.notation;
    EXPECT_EQ(error.offset, c.offset) << c.notation;
  }
  KeyNotationError error;
  ParseKeyNotation("{Nope}", &error);
  EXPECT_EQ(error.name, "Nope");
  ParseKeyNotation("€", &error);
  EXPECT_EQ(error.code_point, U'€');
}

// The keys, or the error with its kind and offset, of a notation read in the given pieces.
std::string ReadInPieces(const std::vector<std::string_view>& pieces) {
  std::string keys;
  KeyNotationReader reader([&](const Text& key) { keys += FormatKeyNotation(key); });
  std::optional<KeyNotationError> error;
  for (const std::string_view piece : pieces) {
    // Nothing more is fed after an error, so the first one is what gets reported.
    if (!error) error = reader.Feed(piece);
  }
  // Only the end of the input shows that a brace was left open or a UTF-8 sequence cut short.
  if (!error) error = reader.Finish();
  if (error) {
    return "error " + std::to_string(static_cast<int>(error->kind)) + " at " +
           std::to_string(error->offset);
  }
  return keys;
}

// A notation read in pieces gives what it gives whole, wherever it is cut: in the middle of a
// name between braces, of a UTF-8 sequence, or byte by byte.
TEST(KeyNotationTest, ReadInPiecesItGivesWhatItGivesWhole) {
  std::vector<std::string_view> notations = {"1{Enter}Жё\n{Down}{s3F}№{x7B}", "{Up}{Bogus}",
                                             "Жa\xE0\x80\xAF", "ab{Enter", "a\xD0"};
  for (const BadCase& c : kBadNotations) notations.push_back(c.notation);
  for (const std::string_view notation : notations) {
    const std::string whole = ReadInPieces({notation});
    // The cuts at 0 and at the full size feed an empty piece, which must change nothing.
    for (std::size_t cut = 0; cut <= notation.size(); ++cut) {
      EXPECT_EQ(ReadInPieces({notation.substr(0, cut), notation.substr(cut)}), whole)
          << ::testing::PrintToString(notation) << " cut at " << cut;
    }
    std::vector<std::string_view> bytes;
    // Offsets must therefore count from the start of the notation, not of the piece.
    for (std::size_t i = 0; i < notation.size(); ++i) bytes.push_back(notation.substr(i, 1));
    EXPECT_EQ(ReadInPieces(bytes), whole) << ::testing::PrintToString(notation);
  }
  // States the keys outright, since the comparisons above would also hold if both readings were
  // wrong alike.
  EXPECT_EQ(ReadInPieces({"1{Ent", "er}Ж"}), "1{Enter}Ж");
}

TEST(KeyNotationTest, EveryKeyTextRoundTrips) {
  for (int code = 0; code < 256; ++code) {
    // Code 0 alone and code 0 followed by 0 are different keys and must stay apart.
    for (const Text& key :
         {Text(1, static_cast<char>(code)), Text{'\0', static_cast<char>(code)}}) {
      const std::string notation = FormatKeyNotation(key);
      const auto keys = ParseKeyNotation(notation);
      ASSERT_TRUE(keys) << notation;
      // Must hold before front() is called, which needs a non-empty list.
      ASSERT_EQ(keys->size(), 1u) << notation;
      EXPECT_EQ(keys->front(), key) << notation;
    }
  }
  // A key with a name is written by that name, not by its code.
  EXPECT_EQ(FormatKeyNotation(kUpKey), "{Up}");
  EXPECT_EQ(FormatKeyNotation("\r"), "{Enter}");
}

}  // namespace
}  // namespace slau
