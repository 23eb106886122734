/*
 * Draws, recognises, clears and scrolls text cells directly in the display's pixels, with rows and
 * columns counted from 1. No record of characters is kept here, so a cell's content can only be
 * tested by comparing its pixels with a glyph.
 */
#include "console/graphics_screen.h"

#include <algorithm>

#include "console/glyph_tables.h"

namespace slau {

void PaintTextCell(Display& display, int row, int column, std::uint8_t code, int colour) {
  const int left = (column - 1) * kTextCellWidth;
  const int top = (row - 1) * kTextCellHeight;
  for (int dy = 0; dy < kTextCellHeight; ++dy) {
    const std::uint8_t bits = kGlyphs8x8[code][dy];
    for (int dx = 0; dx < kTextCellWidth; ++dx) {
      // Clear glyph bits write 0, so the cell's earlier content is replaced, not overlaid.
      display.Pixel(left + dx, top + dy) =
          static_cast<std::uint8_t>((bits & (0x80 >> dx)) ? colour : 0);
    }
  }
}

// Every pixel must match, background included; a glyph without set bits matches an all-0 cell
// whatever the colour.
bool TextCellShowsGlyph(const Display& display, int row, int column, std::uint8_t code,
                        int colour) {
  const int left = (column - 1) * kTextCellWidth;
  const int top = (row - 1) * kTextCellHeight;
  for (int dy = 0; dy < kTextCellHeight; ++dy) {
    const std::uint8_t bits = kGlyphs8x8[code][dy];
    for (int dx = 0; dx < kTextCellWidth; ++dx) {
      const int expected = (bits & (0x80 >> dx)) ? colour : 0;
      if (display.Pixel(left + dx, top + dy) != expected) return false;
    }
  }
  return true;
}

void ClearPixelRows(Display& display, int first_row, int last_row) {
  const auto begin = display.pixels.begin() + (first_row - 1) * kTextCellHeight * kGraphicsWidth;
  // last_row is inclusive: its end is where the next row starts.
  const auto end = display.pixels.begin() + last_row * kTextCellHeight * kGraphicsWidth;
  std::fill(begin, end, 0);
}

void ScrollPixelRows(Display& display, int top_row, int bottom_row) {
  const auto row_start = [&](int row) {
    return display.pixels.begin() + (row - 1) * kTextCellHeight * kGraphicsWidth;
  };
  // The forward copy is sound despite the overlap because the destination starts before the
  // source; with top_row equal to bottom_row it moves nothing.
  std::copy(row_start(top_row + 1), row_start(bottom_row + 1), row_start(top_row));
  ClearPixelRows(display, bottom_row, bottom_row);
}

}  // namespace slau
