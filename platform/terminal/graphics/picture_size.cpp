/*
 * Turns a cell size into the picture size, or into nothing when the size is out of bounds.
 */
#include "platform/terminal/graphics/picture_size.h"

namespace slau {

std::optional<PictureSize> TerminalPictureSize(int cell_width_px, int cell_height_px) {
  // One missing dimension replaces both: 10x0 becomes 8x16, a 640x400 picture.
  if (cell_width_px <= 0 || cell_height_px <= 0) {
    cell_width_px = kDefaultCellWidthPx;
    cell_height_px = kDefaultCellHeightPx;
  }
  if (cell_width_px < kMinCellSizePx || cell_width_px > kMaxCellWidthPx ||
      cell_height_px < kMinCellSizePx || cell_height_px > kMaxCellHeightPx) {
    return std::nullopt;
  }
  return PictureSize{kScreenColumns * cell_width_px, kScreenRows * cell_height_px};
}

}  // namespace slau
