#include "console/graphics/graphics_screen.h"

#include <algorithm>

#include "console/graphics/glyph_tables.h"

namespace slau {

namespace {

// The first pixel of pixel row dy (0..7) of the text cell; the cell's own range check (that of
// its character) covers its 64 pixels.
std::size_t CellPixel(const Display& display, int row, int column, int dy) {
  static_cast<void>(display.At(row, column));
  return static_cast<std::size_t>(((row - 1) * kTextCellHeight + dy) * kGraphicsWidth +
                                  (column - 1) * kTextCellWidth);
}

// The eight pixels of a glyph row: the colour where a bit is set, 0 elsewhere.
void GlyphRow(std::uint8_t bits, int colour, std::uint8_t* out) {
  for (int dx = 0; dx < kTextCellWidth; ++dx) {
    out[dx] = static_cast<std::uint8_t>((bits & (0x80 >> dx)) ? colour : 0);
  }
}

}  // namespace

void PaintTextCell(Display& display, int row, int column, std::uint8_t code, int colour) {
  for (int dy = 0; dy < kTextCellHeight; ++dy) {
    GlyphRow(kGlyphs8x8[code][dy], colour, &display.pixels[CellPixel(display, row, column, dy)]);
  }
}

void ClearPixelRows(Display& display, int first_row, int last_row) {
  const auto begin = display.pixels.begin() + (first_row - 1) * kTextCellHeight * kGraphicsWidth;
  const auto end = display.pixels.begin() + last_row * kTextCellHeight * kGraphicsWidth;
  std::fill(begin, end, 0);
}

void ScrollPixelRows(Display& display, int top_row, int bottom_row) {
  const auto row_start = [&](int row) {
    return display.pixels.begin() + (row - 1) * kTextCellHeight * kGraphicsWidth;
  };
  std::copy(row_start(top_row + 1), row_start(bottom_row + 1), row_start(top_row));
  ClearPixelRows(display, bottom_row, bottom_row);
}

}  // namespace slau
