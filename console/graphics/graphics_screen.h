#pragma once
// Pixel-level work on the graphics screen: plotting with clipping, the opaque 8x8 text cells and
// the pixel rows of a band of text rows.

#include <cstdint>

#include "console/display.h"

namespace slau {

// Pixel positions are 64-bit: the ends of a line or a drawing string may lie anywhere in the
// 32-bit range that rounding a single gives, and their differences must not overflow.
inline bool OnGraphicsScreen(std::int64_t x, std::int64_t y) {
  return x >= 0 && x < kGraphicsWidth && y >= 0 && y < kGraphicsHeight;
}

// Sets the pixel when it lies on the screen; a point off the screen is clipped.
inline void PlotPixel(Display& display, std::int64_t x, std::int64_t y, int colour) {
  if (OnGraphicsScreen(x, y)) {
    display.Pixel(static_cast<int>(x), static_cast<int>(y)) = static_cast<std::uint8_t>(colour);
  }
}

// Paints the glyph of the code into the text cell (rows and columns from 1): its pixels in the
// colour, every other pixel of the cell 0.
void PaintTextCell(Display& display, int row, int column, std::uint8_t code, int colour);

// Sets every pixel of the text rows first..last to 0.
void ClearPixelRows(Display& display, int first_row, int last_row);

// Moves the pixels of text rows top+1..bottom up by one text row; the bottom row becomes 0.
void ScrollPixelRows(Display& display, int top_row, int bottom_row);

}  // namespace slau
