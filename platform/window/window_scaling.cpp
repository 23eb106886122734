#include "platform/window/window_scaling.h"

#include <algorithm>
#include <cstring>

namespace slau {

FramePlacement PlaceFrame(int window_width, int window_height) {
  FramePlacement placement;
  placement.scale = std::max(1, std::min(window_width / kFrameWidth, window_height / kFrameHeight));
  placement.x = (window_width - kFrameWidth * placement.scale) / 2;
  placement.y = (window_height - kFrameHeight * placement.scale) / 2;
  return placement;
}

std::optional<FrameRect> ChangedRect(const Frame& before, const Frame& after) {
  int top = -1, bottom = -1, left = kFrameWidth, right = -1;
  for (int y = 0; y < kFrameHeight; ++y) {
    const std::uint8_t* old_row = &before.colours[y * kFrameWidth];
    const std::uint8_t* new_row = &after.colours[y * kFrameWidth];
    if (std::memcmp(old_row, new_row, kFrameWidth) == 0) continue;
    if (top < 0) top = y;
    bottom = y;
    int first = 0;
    while (old_row[first] == new_row[first]) ++first;
    int last = kFrameWidth - 1;
    while (old_row[last] == new_row[last]) --last;
    left = std::min(left, first);
    right = std::max(right, last);
  }
  if (top < 0) return std::nullopt;
  return FrameRect{left, top, right - left + 1, bottom - top + 1};
}

FrameRect ScaleIntoTarget(const Frame& frame, FrameRect part, FramePlacement placement,
                          const PixelTarget& target) {
  const int scale = placement.scale;
  // The window rectangle of the part, clipped to the target.
  const int x0 = std::max(0, placement.x + part.x * scale);
  const int y0 = std::max(0, placement.y + part.y * scale);
  const int x1 = std::min(target.width, placement.x + (part.x + part.width) * scale);
  const int y1 = std::min(target.height, placement.y + (part.y + part.height) * scale);
  if (x0 >= x1 || y0 >= y1) return {};
  const int bytes = target.bytes_per_pixel;
  auto* pixels = static_cast<std::uint8_t*>(target.pixels);
  int previous_frame_row = -1;
  for (int y = y0; y < y1; ++y) {
    std::uint8_t* out = pixels + static_cast<std::ptrdiff_t>(y) * target.pitch + x0 * bytes;
    const int frame_row = (y - placement.y) / scale;
    if (frame_row == previous_frame_row) {
      // The same frame row as the window row above: copy that one.
      std::memcpy(out, out - target.pitch, static_cast<std::size_t>(x1 - x0) * bytes);
      continue;
    }
    previous_frame_row = frame_row;
    const std::uint8_t* colours = &frame.colours[frame_row * kFrameWidth];
    // Frame pixel by frame pixel, each written as its run of window pixels; the first and the
    // last run may be cut by the clipping. The runs follow one another without a division
    // each: a whole frame is a million window pixels.
    int x = x0;
    int frame_x = (x0 - placement.x) / scale;
    int run_end = std::min(x1, placement.x + (frame_x + 1) * scale);
    while (x < x1) {
      const std::uint32_t value = target.pixel_values[colours[frame_x] & 15];
      if (bytes == 4) {
        for (; x < run_end; ++x, out += 4) std::memcpy(out, &value, 4);
      } else {
        // Formats of fewer bytes hold the value in its low bytes (little-endian machines).
        for (; x < run_end; ++x, out += bytes) std::memcpy(out, &value, bytes);
      }
      ++frame_x;
      run_end = std::min(x1, run_end + scale);
    }
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace slau
