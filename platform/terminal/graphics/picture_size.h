#pragma once
// The size in pixels of the terminal picture that covers the 80x25 cells, from the cell size that
// the terminal reported, and the nearest-neighbour mapping of its pixels onto the 640x200 screen.
// The reported size is never trusted: an answer no terminal could give is refused, so that the
// picture stays small (at most four times the 640x400 picture of 8x16 cells in each direction).

#include <optional>

#include "console/display.h"

namespace slau {

struct PictureSize {
  int width_px = 0;
  int height_px = 0;
  bool operator==(const PictureSize&) const = default;
};

inline constexpr int kMinCellSizePx = 2;
inline constexpr int kMaxCellWidthPx = 4 * 8;
inline constexpr int kMaxCellHeightPx = 4 * 16;
// Where the terminal did not say its cell size: the 8x16 cell of a PC text screen.
inline constexpr int kDefaultCellWidthPx = 8;
inline constexpr int kDefaultCellHeightPx = 16;

// The picture for cells of the size given (0 or less: not told, the default cell); nothing when
// the size is outside the bounds.
std::optional<PictureSize> TerminalPictureSize(int cell_width_px, int cell_height_px);

// The screen pixel that a picture pixel shows: whole pixels, nearest neighbour, so that the
// picture holds only the screen's own colours and each text cell lands on its terminal cell.
inline int SourceX(int x, const PictureSize& size) {
  return x * kGraphicsWidth / size.width_px;
}
inline int SourceY(int y, const PictureSize& size) {
  return y * kGraphicsHeight / size.height_px;
}

}  // namespace slau
