// The key events of the Windows console as the program's key texts.

#include <gtest/gtest.h>

#include <string>

#include "platform/windows/windows_keys.h"

namespace slau {
namespace {

using namespace std::string_literals;

// Makes a key press: the leading true is the pressed flag, so a release has to be built as a
// ConsoleKeyEvent directly.
ConsoleKeyEvent Key(std::uint16_t virtual_key, char16_t character = 0, std::uint32_t control = 0) {
  return ConsoleKeyEvent{true, virtual_key, character, control};
}

TEST(WindowsKeysTest, EveryNamedKeyComesFromItsVirtualKey) {
  struct Case {
    const char* name;
    std::uint16_t virtual_key;
    char16_t character;  // what the console gives with it
    // Texts starting with a zero byte need the s suffix in the table: it keeps the literal's full
    // length, so "\0\x48"s has two bytes, while a plain literal would end at the zero and give an
    // empty string.
    std::string text;    // the PC keyboard's code, or 0 and the scan code
  };
  const Case cases[] = {
      {"Enter", 0x0D, u'\r', "\r"},     {"Esc", 0x1B, 0, "\x1B"},
      {"Backspace", 0x08, u'\b', "\b"}, {"Tab", 0x09, u'\t', "\t"},
      {"Up", 0x26, 0, "\0\x48"s},       {"Down", 0x28, 0, "\0\x50"s},
      {"Left", 0x25, 0, "\0\x4B"s},     {"Right", 0x27, 0, "\0\x4D"s},
      {"End", 0x23, 0, "\0\x4F"s},      {"Home", 0x24, 0, "\0\x47"s},
      {"PgUp", 0x21, 0, "\0\x49"s},     {"PgDn", 0x22, 0, "\0\x51"s},
      {"Ins", 0x2D, 0, "\0\x52"s},      {"Del", 0x2E, 0, "\0\x53"s},
      {"F1", 0x70, 0, "\0\x3B"s},       {"F5", 0x74, 0, "\0\x3F"s},
      {"F10", 0x79, 0, "\0\x44"s},      {"Esc, with a character", 0x1B, 0x1B, "\x1B"},
  };
  for (const Case& each : cases) {
    EXPECT_EQ(KeyTextFromConsoleKey(Key(each.virtual_key, each.character)), each.text) << each.name;
  }
}

TEST(WindowsKeysTest, CharactersGoInCodePage866AndAltGrTypesText) {
  // Windows reports AltGr as left Ctrl together with right Alt, here 0x08 | 0x01 = 0x09. With both
  // set a character counts as typed text; with Ctrl alone it does not, as the Space case shows.
  constexpr std::uint32_t kLeftCtrl = 0x08, kRightAlt = 0x01;
  struct Case {
    const char* name;
    ConsoleKeyEvent event;
    std::string text;
  };
  // Expected bytes are code page 866: U+0410 becomes 0x80 and U+0451 becomes 0xF1. An empty text
  // means the event types nothing, whether the character has no code there, a modifier is pressed
  // alone, or the key is being released.
  const Case cases[] = {
      {"a digit", Key(0x31, u'1'), "1"},
      {"a Cyrillic letter", Key(0x46, u'\u0410'), "\x80"},
      {"yo", Key(0xC0, u'\u0451'), "\xF1"},
      {"AltGr with a character", Key(0x45, u'\u20AC', kLeftCtrl | kRightAlt), ""},  // no 866 code
      {"AltGr with @", Key(0x51, u'@', kLeftCtrl | kRightAlt), "@"},
      {"Ctrl with a letter", Key(0x41, 0x01, kLeftCtrl), "\x01"},
      {"Ctrl with Space", Key(0x20, u' ', kLeftCtrl), "\0\x03"s},
      {"Shift alone", Key(0x10), ""},
      {"a release", ConsoleKeyEvent{false, 0x0D, u'\r', 0}, ""},
  };
  for (const Case& each : cases) {
    EXPECT_EQ(KeyTextFromConsoleKey(each.event), each.text) << each.name;
  }
  // 0x7B is F12, the picture key; 0x79 is F10, which the first test expects as an ordinary key
  // text.
  EXPECT_TRUE(IsConsolePictureKey(Key(0x7B)));
  EXPECT_FALSE(IsConsolePictureKey(Key(0x79)));
}

}  // namespace
}  // namespace slau
