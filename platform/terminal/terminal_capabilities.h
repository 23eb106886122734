#pragma once
// Questions to the terminfo database, kept apart because term.h defines a macro for every
// capability name (lines, columns, tab, ...).

#include <optional>
#include <string>

#include "platform/terminal/sequences/terminal_screen_writer.h"
#include "platform/terminal/terminal_colours.h"

namespace slau {

struct TerminalDescription {
  ColourDepth depth = ColourDepth::kMonochrome;
  // Everything but the encoding of characters, which the character set decides.
  TerminalControls controls;
  // What opening the screen sends (the program's own screen, auto margins where the bottom-right
  // cell needs them off), and what closing it sends (attributes off, cursor shown, keypad
  // transmit off, the user's screen back), prepared while the screen is open so that a signal
  // handler can send it.
  std::string start_sequence;
  std::string end_sequence;
};

// Loads the description of the terminal type for the rest of the run. nullopt with the reason
// when the type is unknown or cannot place the cursor.
std::optional<TerminalDescription> DescribeTerminal(const char* term, std::string& error);

}  // namespace slau
