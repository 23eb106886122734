#pragma once
// The fixed parts of the linear-system screen: the header with its pattern line, and the hint
// line at row 22.

namespace slau {

class Console;

// Clears the screen to light grey and draws the title and the recoloured pattern line.
void DrawSystemHeader(Console& console);
// Blanks columns 1..79 of row 22 in blue on light grey.
void ClearHintLine(Console& console);

}  // namespace slau
