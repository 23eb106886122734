#pragma once

#include <string_view>

namespace slau {

class Console;

// Carries out a drawing string from the current point, in the drawing colour: "U" n, "D" n,
// "L" n and "R" n draw a line n pixels up, down, left or right and move the current point to its
// end; an "N" before a move leaves the current point where it was. Blanks between commands are
// skipped. Any other command is an illegal call.
void RunDrawString(Console& console, std::string_view commands);

}  // namespace slau
