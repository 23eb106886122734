#include "console/line_pixels.h"

#include <algorithm>

#include "console/graphics_screen.h"

namespace slau {
namespace {

// floor(numerator / denominator) for a positive denominator.
__int128 FloorDivide(__int128 numerator, __int128 denominator) {
  __int128 quotient = numerator / denominator;
  if (numerator % denominator != 0 && numerator < 0) --quotient;
  return quotient;
}

// The minor coordinate at major coordinate t of the line from (a1, b1) to (a2, b2), a1 != a2:
// b1 + (t - a1) * (b2 - b1) / (a2 - a1), rounded half up.
long MinorAt(long t, long a1, long b1, long a2, long b2) {
  __int128 numerator = static_cast<__int128>(t - a1) * (b2 - b1);
  __int128 denominator = a2 - a1;
  if (denominator < 0) numerator = -numerator, denominator = -denominator;
  return b1 + static_cast<long>(FloorDivide(2 * numerator + denominator, 2 * denominator));
}

}  // namespace

void DrawLinePixels(Display& display, long x1, long y1, long x2, long y2, int colour) {
  const long dx = x2 > x1 ? x2 - x1 : x1 - x2;
  const long dy = y2 > y1 ? y2 - y1 : y1 - y2;
  if (dx == 0 && dy == 0) {
    PlotPixel(display, x1, y1, colour);
    return;
  }
  if (dx >= dy) {
    const long first = std::max(std::min(x1, x2), 0L);
    const long last = std::min(std::max(x1, x2), static_cast<long>(kGraphicsWidth - 1));
    for (long x = first; x <= last; ++x) PlotPixel(display, x, MinorAt(x, x1, y1, x2, y2), colour);
  } else {
    const long first = std::max(std::min(y1, y2), 0L);
    const long last = std::min(std::max(y1, y2), static_cast<long>(kGraphicsHeight - 1));
    for (long y = first; y <= last; ++y) PlotPixel(display, MinorAt(y, y1, x1, y2, x2), y, colour);
  }
}

}  // namespace slau
