#pragma once
// Questions to the terminfo database, kept apart because term.h defines a macro for every
// capability name (lines, columns, tab, ...).

#include <string>

namespace slau {

// Empty when the terminal type is known and can place the cursor; otherwise the reason.
std::string RefusalOfTerminalType(const char* term);

// What closing the screen sends (attributes off, cursor shown, keypad transmit off, the user's
// screen back), prepared while the screen is open so that a signal handler can send it.
std::string ScreenEndSequence();

}  // namespace slau
