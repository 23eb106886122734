#pragma once
// What the Windows console is told through its virtual-terminal sequences: the control strings
// the screen writer uses, in UTF-8, with the PC's own colours as 24-bit colours whatever the
// console's colour scheme, and what opens and closes the program's screen. Pure, so that the
// bytes of a screen are tested without a console.

#include <string_view>

#include "platform/terminal/sequences/terminal_screen_writer.h"

namespace slau {

TerminalControls VirtualTerminalControls();

// The program's screen: a screen buffer of its own, no automatic wrap (the bottom-right cell
// is written without scrolling), a steady underline cursor that the program blinks itself.
inline constexpr std::string_view kConsoleScreenStart = "\x1b[?1049h\x1b[?7l\x1b[4 q";
// The console as it was: default colours and cursor, its wrap, its own screen buffer.
inline constexpr std::string_view kConsoleScreenEnd = "\x1b[0m\x1b[0 q\x1b[?25h\x1b[?7h\x1b[?1049l";

// The UTF-8 bytes of a character; a character UTF-8 cannot hold gives "?".
std::string Utf8OfCharacter(char32_t character);

}  // namespace slau
