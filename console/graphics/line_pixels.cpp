#include "console/graphics/line_pixels.h"

#include <algorithm>

#include "console/graphics/graphics_screen.h"

namespace slau {
namespace {

// The minor coordinate at major coordinate t of the line from (a1, b1) to (a2, b2), a1 != a2:
// b1 + (t - a1) * (b2 - b1) / (a2 - a1), rounded half up. The product of the two differences is
// taken in unsigned 64 bits with its sign apart: |b2 - b1| <= |a2 - a1| < 2^32 and |t - a1| <
// 2^32 for ends in the 32-bit range, and the product is 0 for a line parallel to the axis.
std::int64_t MinorAt(std::int64_t t, std::int64_t a1, std::int64_t b1, std::int64_t a2,
                     std::int64_t b2) {
  if (b1 == b2) return b1;
  const auto magnitude = [](std::int64_t v) {
    return v < 0 ? std::uint64_t{0} - static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v);
  };
  const std::uint64_t along = magnitude(t - a1), across = magnitude(b2 - b1);
  const std::uint64_t run = magnitude(a2 - a1);
  const bool negative = (((t - a1) < 0) != ((b2 - b1) < 0)) != ((a2 - a1) < 0);
  // floor(n / run + 1/2) for n = +-along * across, from n = quotient * run + remainder.
  const std::uint64_t product = along * across;
  const std::uint64_t quotient = product / run, remainder = product % run;
  const std::uint64_t twice = 2 * remainder;  // remainder < run < 2^32: no overflow
  std::int64_t offset;
  if (!negative) {
    offset = static_cast<std::int64_t>(quotient + (twice >= run ? 1 : 0));
  } else {
    offset = -static_cast<std::int64_t>(quotient + (twice > run ? 1 : 0));
  }
  return b1 + offset;
}

}  // namespace

void DrawLinePixels(Display& display, std::int64_t x1, std::int64_t y1, std::int64_t x2,
                    std::int64_t y2, int colour) {
  const std::int64_t dx = x2 > x1 ? x2 - x1 : x1 - x2;
  const std::int64_t dy = y2 > y1 ? y2 - y1 : y1 - y2;
  if (dx == 0 && dy == 0) {
    PlotPixel(display, x1, y1, colour);
    return;
  }
  if (dx >= dy) {
    const std::int64_t first = std::max<std::int64_t>(std::min(x1, x2), 0);
    const std::int64_t last = std::min<std::int64_t>(std::max(x1, x2), kGraphicsWidth - 1);
    for (std::int64_t x = first; x <= last; ++x) {
      PlotPixel(display, x, MinorAt(x, x1, y1, x2, y2), colour);
    }
  } else {
    const std::int64_t first = std::max<std::int64_t>(std::min(y1, y2), 0);
    const std::int64_t last = std::min<std::int64_t>(std::max(y1, y2), kGraphicsHeight - 1);
    for (std::int64_t y = first; y <= last; ++y) {
      PlotPixel(display, MinorAt(y, y1, x1, y2, x2), y, colour);
    }
  }
}

}  // namespace slau
