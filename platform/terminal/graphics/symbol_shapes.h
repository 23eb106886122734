#pragma once
// The character that shows one 8x8 graphics text cell of two colours in a terminal without
// pixels: a line of box drawing where the cell's pixels are that line where a terminal draws it,
// else the block element that fits the pixels best.

#include <cstdint>

namespace slau {

// One bit per pixel of an 8x8 cell: row 0 in the most significant byte, the leftmost pixel of a
// row in the most significant bit of its byte (the layout of the font's glyph rows).
using CellMask = std::uint64_t;

constexpr CellMask PixelBit(int dx, int dy) {
  return CellMask{1} << (63 - 8 * dy - dx);
}

struct SymbolChoice {
  char32_t character = U' ';
  bool inverted = false;  // the character shows the ground, the rest of the cell the feature
  bool operator==(const SymbolChoice&) const = default;
};

// The symbol for the feature pixels (set in the mask) on the ground. A feature pixel shown as
// ground costs more than a ground pixel shown as feature, so that a thin line is drawn (wider,
// if need be) rather than dropped, and reaches the neighbouring cells where it crosses into them.
SymbolChoice ChooseSymbol(CellMask feature);

}  // namespace slau
