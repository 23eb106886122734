#pragma once
// What a terminal draws for the cells of the symbol picture, on the 8x8 pixels of each cell:
// block elements as Unicode defines them, lines of box drawing through the middle of the cell
// (two pixels wide, rows or columns 3 and 4), any other character as its glyph in the console
// font.

#include <vector>

#include "platform/terminal/graphics/symbol_picture.h"

namespace slau::testing {

struct DrawnSymbols {
  // 640 x 200: the PC colour of each pixel as the terminal shows it; -1 in the cells of a
  // character that code page 866 does not have.
  std::vector<int> colours;
  int At(int x, int y) const { return colours[static_cast<std::size_t>(y) * 640 + x]; }
};

// Whether the character covers the pixel of its cell in the foreground colour; known is false for
// a character that is neither a block element nor a line.
bool DrawsPixel(char32_t character, int dx, int dy, bool& known);

DrawnSymbols DrawSymbols(const std::vector<SymbolCell>& cells);

}  // namespace slau::testing
