#pragma once
// What a key event of the Windows console means to the program: the virtual-key code names the
// keys without a character of their own (Esc comes with character 0), the character the rest,
// in code page 866. Pure, so that it is tested without a console.

#include <cstdint>

#include "console/text/text.h"

namespace slau {

// The fields of the console's KEY_EVENT_RECORD that the decoding reads.
struct ConsoleKeyEvent {
  bool key_down = true;
  std::uint16_t virtual_key = 0;
  char16_t character = 0;
  std::uint32_t control_keys = 0;  // the record's dwControlKeyState
};

// The key text of the event; empty for a release, a lone modifier, or a character that code
// page 866 does not have.
Text KeyTextFromConsoleKey(const ConsoleKeyEvent& event);

// F12 takes a picture of the screen and never reaches the program.
bool IsConsolePictureKey(const ConsoleKeyEvent& event);

}  // namespace slau
