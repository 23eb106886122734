#pragma once
// What a key read from the terminal means to the program: the decoding of ncurses key codes and
// typed characters into key texts. Pure, so that it is tested without a terminal.

#include <cstdint>

#include "console/text.h"

namespace slau {

// is_key_code: get_wch returned KEY_CODE_YES, so code is an ncurses key code (KEY_UP, ...);
// otherwise code is the typed character (a Unicode code point). The empty text means the key
// has no meaning for the program and is ignored.
Text KeyTextFromTerminal(bool is_key_code, std::uint32_t code);

// F12, which no screen uses, takes a picture of the screen and never reaches the program.
bool IsPictureKey(bool is_key_code, std::uint32_t code);

}  // namespace slau
