/*
 * Reads text back from graphics pixels by comparing 8x8 cells with the glyph table.
 * GraphicsRowText first asks for a cell's single colour, then looks for the glyph that fits it
 * exactly.
 */
#include "tests/support/graphics_text.h"

#include "console/graphics/glyph_tables.h"
#include "console/text/cp866.h"

namespace slau::testing {
namespace {

bool CellIsGlyph(const Display& display, int row, int column, int code, int colour) {
  for (int dy = 0; dy < 8; ++dy) {
    for (int dx = 0; dx < 8; ++dx) {
      // The highest bit is the leftmost pixel. Row 2, column 3 covers x 16 to 23 and y 8 to 15.
      const bool set = kGlyphs8x8[code][dy] & (0x80 >> dx);
      if (display.Pixel((column - 1) * 8 + dx, (row - 1) * 8 + dy) != (set ? colour : 0)) {
        return false;
      }
    }
  }
  return true;
}

}  // namespace

// Gives 0 for a blank cell and -1 when two or more non-zero colours meet.
int GraphicsCellColour(const Display& display, int row, int column) {
  int colour = 0;
  for (int dy = 0; dy < 8; ++dy) {
    for (int dx = 0; dx < 8; ++dx) {
      const int pixel = display.Pixel((column - 1) * 8 + dx, (row - 1) * 8 + dy);
      if (pixel == 0) continue;
      if (colour != 0 && pixel != colour) return -1;
      colour = pixel;
    }
  }
  return colour;
}

std::string GraphicsRowText(const Display& display, int row, int column, int length) {
  std::string out;
  for (int c = column; c < column + length && c <= kScreenColumns; ++c) {
    const int colour = GraphicsCellColour(display, row, c);
    // Stays '?' for a cell of mixed colours or one that matches no glyph.
    char32_t glyph = U'?';
    if (colour == 0) {
      glyph = U' ';
    } else if (colour > 0) {
      // Printable codes first, so that a letter is not read as a look-alike picture glyph.
      for (int code = 32; code < 256 + 32 && glyph == U'?'; ++code) {
        if (CellIsGlyph(display, row, c, code % 256, colour)) glyph = kCp866Glyphs[code % 256];
      }
    }
    AppendUtf8(out, glyph);
  }
  return out;
}

// Both corners are included; a reversed range counts 0.
int CountPixels(const Display& display, int colour, int x1, int y1, int x2, int y2) {
  int count = 0;
  for (int y = y1; y <= y2; ++y) {
    for (int x = x1; x <= x2; ++x) count += display.Pixel(x, y) == colour;
  }
  return count;
}

}  // namespace slau::testing
