#include "platform/terminal/graphics/symbol_shapes.h"

#include <array>
#include <bit>
#include <limits>
#include <optional>

namespace slau {
namespace {

constexpr int kLostFeatureCost = 8;

constexpr CellMask Rows(int first, int last) {
  CellMask mask = 0;
  for (int dy = first; dy <= last; ++dy) mask |= CellMask{0xFF} << (56 - 8 * dy);
  return mask;
}

constexpr CellMask Columns(int first, int last) {
  CellMask mask = 0;
  for (int dy = 0; dy < 8; ++dy) {
    for (int dx = first; dx <= last; ++dx) mask |= PixelBit(dx, dy);
  }
  return mask;
}

struct Block {
  char32_t character;
  CellMask pixels;
};

constexpr CellMask kUpperLeft = Rows(0, 3) & Columns(0, 3),
                   kUpperRight = Rows(0, 3) & Columns(4, 7);
constexpr CellMask kLowerLeft = Rows(4, 7) & Columns(0, 3),
                   kLowerRight = Rows(4, 7) & Columns(4, 7);

// Block elements; each may also be drawn inverted (its pixels in the ground colour).
constexpr std::array<Block, 29> kBlocks = {{
    {U' ', 0},
    {U'▀', Rows(0, 3)},
    {U'▌', Columns(0, 3)},
    {U'▘', kUpperLeft},
    {U'▝', kUpperRight},
    {U'▖', kLowerLeft},
    {U'▗', kLowerRight},
    {U'▚', kUpperLeft | kLowerRight},
    {U'▞', kUpperRight | kLowerLeft},
    {U'▁', Rows(7, 7)},
    {U'▂', Rows(6, 7)},
    {U'▃', Rows(5, 7)},
    {U'▄', Rows(4, 7)},
    {U'▅', Rows(3, 7)},
    {U'▆', Rows(2, 7)},
    {U'▇', Rows(1, 7)},
    {U'▏', Columns(0, 0)},
    {U'▎', Columns(0, 1)},
    {U'▍', Columns(0, 2)},
    {U'▋', Columns(0, 4)},
    {U'▊', Columns(0, 5)},
    {U'▉', Columns(0, 6)},
    {U'▔', Rows(0, 0)},
    {U'▕', Columns(7, 7)},
    {U'▐', Columns(4, 7)},
    {U'▙', kUpperLeft | kLowerLeft | kLowerRight},
    {U'▛', kUpperLeft | kUpperRight | kLowerLeft},
    {U'▜', kUpperLeft | kUpperRight | kLowerRight},
    {U'▟', kUpperRight | kLowerLeft | kLowerRight},
}};

int Cost(CellMask feature, CellMask shown) {
  return kLostFeatureCost * std::popcount(feature & ~shown) + std::popcount(shown & ~feature);
}

// Lines of box drawing are drawn through the middle of the cell: here they stand only for pixels
// that lie there, rows 3..4 or columns 3..4, so that they meet the neighbouring cells' symbols
// where the pixels do.
constexpr CellMask kMiddleRows = Rows(3, 4), kMiddleColumns = Columns(3, 4);

bool EveryColumnHasOne(CellMask mask) {
  CellMask columns = 0;  // the columns, in the bits of one row
  for (int dy = 0; dy < 8; ++dy) columns |= mask >> (56 - 8 * dy);
  return (columns & 0xFF) == 0xFF;
}

bool EveryRowHasOne(CellMask mask) {
  for (int dy = 0; dy < 8; ++dy) {
    if (((mask >> (56 - 8 * dy)) & 0xFF) == 0) return false;
  }
  return true;
}

enum Arm { kLeft = 1, kRight = 2, kUp = 4, kDown = 8 };

char32_t JunctionCharacter(int arms) {
  switch (arms) {
    case kRight | kDown:
      return U'┌';
    case kLeft | kDown:
      return U'┐';
    case kRight | kUp:
      return U'└';
    case kLeft | kUp:
      return U'┘';
    case kUp | kDown | kRight:
      return U'├';
    case kUp | kDown | kLeft:
      return U'┤';
    case kLeft | kRight | kDown:
      return U'┬';
    case kLeft | kRight | kUp:
      return U'┴';
    case kLeft | kRight | kUp | kDown:
      return U'┼';
    default:
      return 0;
  }
}

// A horizontal and a vertical stroke of one pixel that meet: corners, tees and crosses, named by
// the edges of the cell that the strokes reach. A stroke that runs through the cell lies in the
// middle, and so do both strokes of a corner; the branch of a tee may leave its stroke anywhere
// (the tick marks of the plot box fall anywhere in their cells) but is at least three pixels
// long. Nothing else is in the cell.
std::optional<char32_t> Junction(CellMask feature) {
  const auto set = [&](int dx, int dy) { return (feature & PixelBit(dx, dy)) != 0; };
  for (int dy = 0; dy < 8; ++dy) {
    for (int dx = 0; dx < 8; ++dx) {
      if (!set(dx, dy)) continue;
      int left = dx, right = dx, up = dy, down = dy;  // how far the strokes run from (dx, dy)
      while (left > 0 && set(left - 1, dy)) --left;
      while (right < 7 && set(right + 1, dy)) ++right;
      while (up > 0 && set(dx, up - 1)) --up;
      while (down < 7 && set(dx, down + 1)) ++down;
      const CellMask strokes =
          (Rows(dy, dy) & Columns(left, right)) | (Columns(dx, dx) & Rows(up, down));
      if ((feature & ~strokes) != 0) continue;
      const bool reaches_left = left == 0, reaches_right = right == 7;
      const bool reaches_top = up == 0, reaches_bottom = down == 7;
      const bool across = reaches_left && reaches_right, along = reaches_top && reaches_bottom;
      // A stroke that does not run through starts at the meeting pixel and reaches one edge.
      const bool horizontal_sound =
          across || (reaches_left && right == dx) || (reaches_right && left == dx);
      const bool vertical_sound =
          along || (reaches_top && down == dy) || (reaches_bottom && up == dy);
      if (!horizontal_sound || !vertical_sound) continue;
      const bool middle_row = dy == 3 || dy == 4, middle_column = dx == 3 || dx == 4;
      if ((across && !middle_row) || (along && !middle_column)) continue;
      if (!across && !along && !(middle_row && middle_column)) continue;
      if (across && !along && down - up + 1 < 3) continue;
      if (along && !across && right - left + 1 < 3) continue;
      const int arms = (reaches_left ? kLeft : 0) | (reaches_right ? kRight : 0) |
                       (reaches_top ? kUp : 0) | (reaches_bottom ? kDown : 0);
      if (const char32_t character = JunctionCharacter(arms)) return character;
    }
  }
  return std::nullopt;
}

std::optional<char32_t> Line(CellMask feature) {
  if ((feature & ~kMiddleRows) == 0 && EveryColumnHasOne(feature)) return U'─';
  if ((feature & ~kMiddleColumns) == 0 && EveryRowHasOne(feature)) return U'│';
  // The diagonals run from corner to corner: every pixel next to the diagonal, the corners met.
  CellMask falling = 0, rising = 0;
  for (int i = 0; i < 8; ++i) {
    for (int d = -1; d <= 1; ++d) {
      if (i + d < 0 || i + d > 7) continue;
      falling |= PixelBit(i + d, i);
      rising |= PixelBit(7 - i - d, i);
    }
  }
  if (EveryRowHasOne(feature) && EveryColumnHasOne(feature)) {
    if ((feature & ~falling) == 0 && (feature & PixelBit(0, 0)) && (feature & PixelBit(7, 7))) {
      return U'╲';
    }
    if ((feature & ~rising) == 0 && (feature & PixelBit(7, 0)) && (feature & PixelBit(0, 7))) {
      return U'╱';
    }
  }
  return Junction(feature);
}

}  // namespace

SymbolChoice ChooseSymbol(CellMask feature) {
  SymbolChoice best;
  int best_cost = std::numeric_limits<int>::max();
  for (const Block& block : kBlocks) {
    const int cost = Cost(feature, block.pixels);
    if (cost < best_cost) best_cost = cost, best = {block.character, false};
    const int inverted_cost = Cost(feature, ~block.pixels);
    if (inverted_cost < best_cost) best_cost = inverted_cost, best = {block.character, true};
  }
  if (best_cost == 0) return best;  // a block that is exactly the pixels
  if (const std::optional<char32_t> line = Line(feature)) return {*line, false};
  return best;
}

}  // namespace slau
