#include "platform/terminal/terminal_keys.h"

#include <curses.h>

#include "console/cp866.h"

namespace slau {
namespace {

Text ExtendedKey(std::uint8_t scan_code) {
  return Text{'\0', static_cast<char>(scan_code)};
}

Text FromKeyCode(std::uint32_t code) {
  if (code >= static_cast<std::uint32_t>(KEY_F(1)) &&
      code <= static_cast<std::uint32_t>(KEY_F(10))) {
    return ExtendedKey(static_cast<std::uint8_t>(0x3B + (code - KEY_F(1))));
  }
  switch (code) {
    case KEY_UP:
      return ExtendedKey(0x48);
    case KEY_DOWN:
      return ExtendedKey(0x50);
    case KEY_LEFT:
      return ExtendedKey(0x4B);
    case KEY_RIGHT:
      return ExtendedKey(0x4D);
    // Keypad keys in application mode, and the editing keys of VT220-style keyboards (Find and
    // Select sit where Home and End are).
    case KEY_END:
    case KEY_C1:
    case KEY_SELECT:
      return ExtendedKey(0x4F);
    case KEY_HOME:
    case KEY_A1:
    case KEY_FIND:
      return ExtendedKey(0x47);
    case KEY_PPAGE:
    case KEY_A3:
      return ExtendedKey(0x49);
    case KEY_NPAGE:
    case KEY_C3:
      return ExtendedKey(0x51);
    case KEY_IC:
      return ExtendedKey(0x52);
    case KEY_DC:
      return ExtendedKey(0x53);
    case KEY_ENTER:
      return Text(1, '\r');
    case KEY_BACKSPACE:
      return Text(1, '\b');
    default:
      return {};
  }
}

}  // namespace

Text KeyTextFromTerminal(bool is_key_code, std::uint32_t code) {
  if (is_key_code) return FromKeyCode(code);
  switch (code) {
    case 0:
      // Ctrl+Space / Ctrl+@: a PC keyboard delivers it as an extended key, scan code 03h.
      return ExtendedKey(0x03);
    case '\n':
      // Enter arrives as LF on terminals that translate it, and Ctrl+J is Enter in a terminal.
      return Text(1, '\r');
    case 0x7F:
      // The Backspace key of most terminals sends DEL; the PC key delivers code 8.
      return Text(1, '\b');
    default:
      break;
  }
  const auto cp866 = Cp866FromUnicode(static_cast<char32_t>(code));
  if (!cp866) return {};
  return Text(1, static_cast<char>(*cp866));
}

bool IsPictureKey(bool is_key_code, std::uint32_t code) {
  return is_key_code && code == static_cast<std::uint32_t>(KEY_F(12));
}

}  // namespace slau
