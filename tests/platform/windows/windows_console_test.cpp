// The Windows console's input records as keys and replies, and the bytes of its screen.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/windows/windows_input.h"
#include "platform/windows/windows_output.h"

namespace slau {
namespace {

using namespace std::string_literals;

constexpr std::uint32_t kLeftAlt = 0x02, kShift = 0x10;

ConsoleKeyRecord Down(std::uint16_t virtual_key, char16_t character, std::uint32_t control = 0,
                      int repeat = 1) {
  return {{true, virtual_key, character, control}, repeat};
}
ConsoleKeyRecord Up(std::uint16_t virtual_key, char16_t character) {
  return {{false, virtual_key, character, 0}, 1};
}

// The records of a text the console types itself (a reply), as wine gives them: the ESC with
// Alt, Shift pressed around "?", a release after every press.
std::vector<ConsoleKeyRecord> Typed(std::u16string_view text) {
  // "\x1b[?" becomes eight records: three for ESC, two for "[" and three for "?". Every character
  // has the same virtual key 0x41, so a decoder can tell them apart only by the character.
  std::vector<ConsoleKeyRecord> records;
  for (const char16_t character : text) {
    if (character == 0x1B) records.push_back(Down(0x12, 0, kLeftAlt));
    if (character == u'?') records.push_back(Down(0x10, 0, kShift));
    records.push_back(Down(0x41, character, character == 0x1B ? kLeftAlt : 0));
    records.push_back(Up(0x41, character));
  }
  return records;
}

// The decoder is the caller's, so a sequence begun in one call can go on in the next. now_ms
// matters only to tests that look at the deadline.
std::vector<TerminalInput> Decoded(ConsoleInputDecoder& decoder,
                                   const std::vector<ConsoleKeyRecord>& records,
                                   std::int64_t now_ms = 0) {
  std::vector<TerminalInput> out;
  decoder.Take(records, now_ms, out);
  return out;
}

TerminalInput KeyInput(std::string text) {
  return {TerminalInput::Kind::kKey, std::move(text)};
}
TerminalInput ReplyInput(std::string text) {
  return {TerminalInput::Kind::kReply, std::move(text)};
}

TEST(WindowsConsoleInputTest, RecordsReadAtOnceGiveKeysAndReplies) {
  struct Case {
    const char* name;
    std::vector<ConsoleKeyRecord> records;
    std::vector<TerminalInput> expected;
  };
  std::vector<ConsoleKeyRecord> reply_then_key = Typed(u"\x1b[?62;4c");
  reply_then_key.push_back(Down(0x59, u'y'));
  // Here ESC comes with its own virtual key 0x1B, unlike the 0x41 of Typed. It has to count as the
  // Esc key at once and not as the start of a sequence, so the letter stays a key of its own.
  std::vector<ConsoleKeyRecord> esc_then_letter = {Down(0x1B, 0x1B), Up(0x1B, 0x1B),
                                                   Down(0x4E, u'n')};
  // Special keys are expected as a zero byte and a scan code, such as 0x48 for Up; the s suffix
  // keeps that zero from ending the string. The Cyrillic letter is expected as the single byte
  // 0x86, its place in code page 866, not as UTF-8.
  const Case cases[] = {
      {"Esc alone", {Down(0x1B, 0x1B), Up(0x1B, 0x1B)}, {KeyInput("\x1b")}},
      {"Esc, then a letter", esc_then_letter, {KeyInput("\x1b"), KeyInput("n")}},
      {"Up and a Cyrillic letter",
       {Down(0x26, 0), Down(0x46, u'\u0416')},
       {KeyInput("\0H"s), KeyInput("\x86")}},
      {"a held key", {Down(0x31, u'1', 0, 3)}, {KeyInput("1"), KeyInput("1"), KeyInput("1")}},
      {"F12 takes a picture", {Down(0x7B, 0)}, {KeyInput(std::string(kPictureKey))}},
      {"the device attributes", Typed(u"\x1b[?1;2c"), {ReplyInput("\x1b[?1;2c")}},
      {"a reply and a key", reply_then_key, {ReplyInput("\x1b[?62;4c"), KeyInput("y")}},
      {"the cell size", Typed(u"\x1b[6;16;8t"), {ReplyInput("\x1b[6;16;8t")}},
      {"a cursor key passed on as a sequence", Typed(u"\x1b[A"), {KeyInput("\0H"s)}},
      {"PgUp passed on as a sequence", Typed(u"\x1b[5~x"), {KeyInput("\0\x49"s), KeyInput("x")}},
  };
  // A fresh decoder for each case keeps leftovers of one from reaching the next. No deadline may
  // remain, as every case ends with complete input.
  for (const Case& each : cases) {
    ConsoleInputDecoder decoder;
    EXPECT_EQ(Decoded(decoder, each.records), each.expected) << each.name;
    EXPECT_FALSE(decoder.Deadline().has_value()) << each.name;
  }
}

TEST(WindowsConsoleInputTest, ASequenceCutShortIsDroppedAtItsDeadlineAndNoPartBecomesAKey) {
  ConsoleInputDecoder decoder;
  EXPECT_TRUE(Decoded(decoder, Typed(u"\x1b[?1;"), 1000).empty());
  ASSERT_TRUE(decoder.Deadline().has_value());
  // The deadline is asked of the decoder, so the test holds whatever length of wait it uses. The
  // deadline itself already counts as expired.
  const std::int64_t deadline = *decoder.Deadline();
  std::vector<TerminalInput> out;
  decoder.Expire(deadline - 1, out);
  EXPECT_TRUE(out.empty());
  decoder.Expire(deadline, out);
  EXPECT_TRUE(out.empty());
  EXPECT_FALSE(decoder.Deadline().has_value());
  // The rest, when it comes later, is what the user types.
  EXPECT_EQ(Decoded(decoder, {Down(0x59, u'y')}), std::vector<TerminalInput>{KeyInput("y")});
}

TEST(WindowsConsoleInputTest, ASequenceGoesOnInTheNextRead) {
  ConsoleInputDecoder decoder;
  EXPECT_TRUE(Decoded(decoder, Typed(u"\x1b[?1")).empty());
  // The reply has to come out once and whole, though neither read held all of it.
  EXPECT_EQ(Decoded(decoder, Typed(u";0c")), std::vector<TerminalInput>{ReplyInput("\x1b[?1;0c")});
}

TEST(WindowsConsoleOutputTest, CharactersInUtf8) {
  struct Case {
    char32_t character;
    std::string bytes;
  };
  // The cases cover each UTF-8 length from one to four bytes. U+0416 splits into the bits 10000
  // and 010110, which give D0 96. A surrogate and the first value past U+10FFFF have no valid
  // UTF-8 form and become "?".
  const Case cases[] = {
      {U'A', "A"},
      {U'\u0416', "\xD0\x96"},              // Cyrillic Zhe
      {U'\u2591', "\xE2\x96\x91"},          // light shade
      {U'\U0001FB82', "\xF0\x9F\xAE\x82"},  // a block of the graphics screen's symbols
      {0xD800, "?"},
      {0x110000, "?"},
  };
  for (const Case& each : cases) {
    EXPECT_EQ(Utf8OfCharacter(each.character), each.bytes)
        << static_cast<std::uint32_t>(each.character);
  }
}

TEST(WindowsConsoleOutputTest, AChangedCellIsSentWithThePcColoursAndTheCursorAfterIt) {
  // The same writer serves all three writes, because each output depends on what was sent before:
  // first the whole screen, then two cells, then nothing.
  TerminalScreenWriter writer(VirtualTerminalControls());
  TerminalCells cells{};
  std::string out;
  writer.Write(cells, 1, 1, false, out);
  // Cleared in the console's colours, then every cell in light grey on black.
  EXPECT_TRUE(
      out.starts_with("\x1b[0m\x1b[H\x1b[2J\x1b[1;1H"
                      "\x1b[38;2;170;170;170m\x1b[48;2;0;0;0m   "))
      << out.substr(0, 60);

  // Yellow on blue, blinking: the blink is the program's, not the console's.
  cells[2 * kScreenColumns + 4] = {U'\u0416', LookOfAttribute(0x9E)};
  // Index 2 * kScreenColumns + 4 is row 3, column 5 counted from 1, hence "[3;5H". In 0x9E the low
  // digit E is yellow, the 1 in bits 4 to 6 is blue, and bit 7 is the blink, which must not show
  // up in the output.
  cells[2 * kScreenColumns + 5] = {U'!', LookOfAttribute(0x9E)};
  out.clear();
  // The two cells leave the terminal's cursor at row 3, column 7, just where it is wanted, so the
  // output only has to show it and holds no further move.
  writer.Write(cells, 3, 7, true, out);
  EXPECT_EQ(out,
            "\x1b[3;5H\x1b[38;2;255;255;85m\x1b[48;2;0;0;170m\xD0\x96!"
            "\x1b[?25h");

  out.clear();
  writer.Write(cells, 3, 7, true, out);
  EXPECT_EQ(out, "") << "nothing changed";
}

}  // namespace
}  // namespace slau
