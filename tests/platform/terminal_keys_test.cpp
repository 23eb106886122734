/*
 * Checks the translation of terminal input into key texts, the bytes a key press stands for,
 * without opening a terminal. A table pairs each input, a curses key code or a character, with the
 * bytes expected, and one loop passes the rows through KeyTextFromTerminal. The bytes are compared
 * as hex text, so a failure shows them readably even when they are zero or unprintable.
 */
#include "platform/terminal/terminal_keys.h"

#include <curses.h>
#include <gtest/gtest.h>

#include <string>

namespace slau {
namespace {

// Bytes 00 48 become "00 48", and an empty text gives an empty string, which is how ignored keys
// match. The loop takes bytes as unsigned: a negative char would index before the digits.
std::string Hex(const Text& text) {
  std::string out;
  for (const unsigned char byte : text) {
    static constexpr char kDigits[] = "0123456789abcdef";
    if (!out.empty()) out += ' ';
    out += kDigits[byte >> 4];
    out += kDigits[byte & 15];
  }
  return out;
}

// The flag is needed because curses key codes and Unicode characters overlap in number: KEY_DOWN
// is 258, also the character U+0102.
struct KeyCase {
  const char* name;
  bool is_key_code;
  std::uint32_t code;
  const char* key_text;  // hex bytes; empty when the key is ignored
};

TEST(TerminalKeys, DecodesKeysToTheirKeyTexts) {
  // F1 to F10 run from 3b to 44, so F5 is 3b + 4 = 3f; F0 and F11 test just outside that range.
  // Cyrillic small letters break between п (af) and р (e0), hence both edges.
  const KeyCase cases[] = {
      {"Up", true, KEY_UP, "00 48"},
      {"Down", true, KEY_DOWN, "00 50"},
      {"Left", true, KEY_LEFT, "00 4b"},
      {"Right", true, KEY_RIGHT, "00 4d"},
      {"End", true, KEY_END, "00 4f"},
      {"keypad End", true, KEY_C1, "00 4f"},
      {"Select (End of a VT220 keyboard)", true, KEY_SELECT, "00 4f"},
      {"Home", true, KEY_HOME, "00 47"},
      {"keypad Home", true, KEY_A1, "00 47"},
      {"Find (Home of a VT220 keyboard)", true, KEY_FIND, "00 47"},
      {"PgUp", true, KEY_PPAGE, "00 49"},
      {"PgDn", true, KEY_NPAGE, "00 51"},
      {"Ins", true, KEY_IC, "00 52"},
      {"Del", true, KEY_DC, "00 53"},
      {"F1", true, static_cast<std::uint32_t>(KEY_F(1)), "00 3b"},
      {"F5", true, static_cast<std::uint32_t>(KEY_F(5)), "00 3f"},
      {"F10", true, static_cast<std::uint32_t>(KEY_F(10)), "00 44"},
      {"F11 has no key text", true, static_cast<std::uint32_t>(KEY_F(11)), ""},
      {"F0 has no key text", true, static_cast<std::uint32_t>(KEY_F(0)), ""},
      {"keypad Enter", true, KEY_ENTER, "0d"},
      {"Backspace key code", true, KEY_BACKSPACE, "08"},
      {"mouse event", true, KEY_MOUSE, ""},
      {"resize", true, KEY_RESIZE, ""},
      {"Enter (CR)", false, '\r', "0d"},
      {"Enter (LF)", false, '\n', "0d"},
      {"Esc", false, 27, "1b"},
      {"Backspace (DEL)", false, 0x7F, "08"},
      {"Backspace (Ctrl+H)", false, 8, "08"},
      {"Tab", false, '\t', "09"},
      {"Ctrl+A", false, 1, "01"},
      {"Ctrl+Space", false, 0, "00 03"},
      {"Y", false, 'Y', "59"},
      {"n", false, 'n', "6e"},
      {"digit", false, '7', "37"},
      {"point", false, '.', "2e"},
      {"blank", false, ' ', "20"},
      {"Cyrillic capital A", false, U'А', "80"},
      {"Cyrillic capital YA", false, U'Я', "9f"},
      {"Cyrillic small a", false, U'а', "a0"},
      {"Cyrillic small p", false, U'п', "af"},
      {"Cyrillic small r", false, U'р', "e0"},
      {"Cyrillic small ya", false, U'я', "ef"},
      {"Cyrillic capital YO", false, U'Ё', "f0"},
      {"Cyrillic small yo", false, U'ё', "f1"},
      {"degree sign", false, U'°', "f8"},
      {"light shade", false, U'░', "b0"},
      {"Latin e acute (not in code page 866)", false, U'é', ""},
      {"euro sign (not in code page 866)", false, U'€', ""},
      {"CJK ideograph (not in code page 866)", false, U'中', ""},
  };
  for (const KeyCase& key : cases) {
    // EXPECT, not ASSERT: one wrong key doesn't hide the rows after it.
    EXPECT_EQ(Hex(KeyTextFromTerminal(key.is_key_code, key.code)), key.key_text) << key.name;
  }
}

}  // namespace
}  // namespace slau
