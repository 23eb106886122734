/*
 * Renders the cells of a symbol screen into a 640 x 200 grid of colour numbers, so that tests can
 * look at pixels instead of characters. DrawSymbols asks DrawsPixel about each pixel of each cell;
 * where that sets known to false, it falls back to the glyph in the console font. Neither keeps
 * state between calls.
 */
#include "tests/platform/terminal/graphics/symbol_drawing.h"

#include "console/graphics/glyph_tables.h"
#include "console/text/cp866.h"

namespace slau::testing {

bool DrawsPixel(char32_t c, int dx, int dy, bool& known) {
  known = true;
  const bool upper = dy < 4, left = dx < 4;
  if (c == U' ') return false;
  if (c == U'█') return true;
  if (c == U'▀') return upper;
  if (c >= U'▁' && c <= U'▇') return dy >= 8 - static_cast<int>(c - U'▀');  // lower n eighths
  // ▉ is one past the full block and covers 8 - 1 = 7 columns; ▏ is seven past it and covers one.
  if (c >= U'▉' && c <= U'▏') return dx < 8 - static_cast<int>(c - U'█');   // left n eighths
  if (c == U'▐') return !left;
  if (c == U'▔') return dy == 0;
  if (c == U'▕') return dx == 7;
  if (c >= U'▖' && c <= U'▟') {
    // Quadrants: which of upper left, upper right, lower left, lower right each one fills.
    static const int kQuadrants[] = {0b0010, 0b0001, 0b1000, 0b1011, 0b1001,
                                     0b1110, 0b1101, 0b0100, 0b0110, 0b0111};
    const int bit = upper ? (left ? 0b1000 : 0b0100) : (left ? 0b0010 : 0b0001);
    return kQuadrants[c - U'▖'] & bit;
  }
  const bool row = dy == 3 || dy == 4, column = dx == 3 || dx == 4;
  // Each arm takes in both middle pixels, so the two arms of a corner overlap in the 2x2 centre:
  // in ┌ the pixel (3, 3) belongs to both.
  const bool to_left = row && dx <= 4, to_right = row && dx >= 3;
  const bool to_top = column && dy <= 4, to_bottom = column && dy >= 3;
  switch (c) {
    case U'─':
      return row;
    case U'│':
      return column;
    case U'┌':
      return to_right || to_bottom;
    case U'┐':
      return to_left || to_bottom;
    case U'└':
      return to_right || to_top;
    case U'┘':
      return to_left || to_top;
    case U'├':
      return column || to_right;
    case U'┤':
      return column || to_left;
    case U'┬':
      return row || to_bottom;
    case U'┴':
      return row || to_top;
    case U'┼':
      return row || column;
    case U'╲':
      return dx == dy;
    case U'╱':
      return dx == 7 - dy;
    default:
      known = false;
      return false;
  }
}

DrawnSymbols DrawSymbols(const std::vector<SymbolCell>& cells) {
  DrawnSymbols drawn;
  drawn.colours.assign(640 * 200, 0);
  for (int row = 0; row < 25; ++row) {
    for (int column = 0; column < 80; ++column) {
      // The cells come row by row, so the vector must hold at least 25 * 80 = 2000 of them.
      const SymbolCell& cell = cells[row * 80 + column];
      for (int dy = 0; dy < 8; ++dy) {
        for (int dx = 0; dx < 8; ++dx) {
          bool known = false;
          bool foreground = DrawsPixel(cell.character, dx, dy, known);
          if (!known) {
            // Text: the character's glyph in the console font.
            for (int code = 1; code < 256 && !known; ++code) {
              if (kCp866Glyphs[code] != cell.character) continue;
              known = true;
              // The high bit is the leftmost pixel: dx = 0 tests 0x80, dx = 7 tests 0x01.
              foreground = kGlyphs8x8[code][dy] & (0x80 >> dx);
            }
          }
          drawn.colours[(row * 8 + dy) * 640 + column * 8 + dx] = !known       ? -1
                                                                  : foreground ? cell.foreground
                                                                               : cell.background;
        }
      }
    }
  }
  return drawn;
}

}  // namespace slau::testing
