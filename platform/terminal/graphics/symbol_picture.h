#pragma once
// The graphics screen as one character per 8x8 text cell, for a terminal that shows no pixels. A
// cell whose pixels are exactly a glyph of the console font in one colour on another shows that
// character, wherever the glyph came from (written text, or text in a picture put back); any
// other cell shows the block element or line that fits its pixels best in two of its colours.

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "console/display.h"
#include "platform/terminal/graphics/symbol_shapes.h"

namespace slau {

// One terminal cell of the symbol picture: a character in a PC colour (0..15) on a PC colour.
struct SymbolCell {
  char32_t character = U' ';
  int foreground = 0;
  int background = 0;
  bool operator==(const SymbolCell&) const = default;
};

class SymbolPicture {
 public:
  SymbolPicture();

  // The 80x25 cells, row by row from the top.
  std::vector<SymbolCell> Cells(const Display& display) const;
  // The cell at row, column (from 1).
  SymbolCell CellAt(const Display& display, int row, int column) const;

 private:
  using ColourCounts = std::array<long, 16>;  // pixels of each colour on the whole screen

  SymbolCell CellAt(const Display& display, int row, int column, const ColourCounts& screen) const;
  struct GlyphEntry {
    CellMask pixels;
    std::uint8_t code;
  };
  // The code page 866 code whose glyph has exactly these pixels.
  std::optional<std::uint8_t> GlyphCode(CellMask pixels) const;

  std::vector<GlyphEntry> glyphs_;  // sorted by pixels; one code for each distinct glyph
};

}  // namespace slau
