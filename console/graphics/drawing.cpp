/*
 * Each operation first checks the screen mode and colour, then rounds its coordinates and writes
 * pixels into the display. Points, lines and boxes also leave their last position in the graphics
 * state, where a following drawing string starts; a circle leaves that position alone.
 */
#include "console/graphics/drawing.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "console/graphics/graphics_screen.h"
#include "console/graphics/line_pixels.h"
#include "console/numbers/rounding.h"
#include "console/runtime_error.h"
#include "console/text/console.h"

namespace slau {
namespace {

// Radii beyond this are taken as this: the outline then lies far off the screen anyway, and the
// loops stay short.
constexpr std::int64_t kLargestRadius = 65535;

Display& CheckedScreen(Console& console, long colour, const char* where) {
  if (console.display().mode != ScreenMode::kGraphics || colour < 0 || colour > 15) {
    FatalError(kIllegalFunctionCall, where);
  }
  // Stored before any drawing, so a call that paints nothing, such as a circle of negative radius,
  // still changes the drawing colour.
  console.graphics().drawing_colour = static_cast<int>(colour);
  return console.display();
}

void SetCurrentPoint(Console& console, std::int64_t x, std::int64_t y) {
  console.graphics().current_x = x;
  console.graphics().current_y = y;
}

}  // namespace

void SetPoint(Console& console, double x, double y, long colour) {
  Display& display = CheckedScreen(console, colour, "SetPoint");
  // Halves go to the even neighbour: (2.5, 3.5) plots pixel (2, 4). The rounded position also
  // becomes the current point, even off the screen.
  const long px = RoundToWhole(x), py = RoundToWhole(y);
  PlotPixel(display, px, py, static_cast<int>(colour));
  SetCurrentPoint(console, px, py);
}

void DrawLine(Console& console, double x1, double y1, double x2, double y2, long colour) {
  Display& display = CheckedScreen(console, colour, "DrawLine");
  const long end_x = RoundToWhole(x2), end_y = RoundToWhole(y2);
  DrawLinePixels(display, RoundToWhole(x1), RoundToWhole(y1), end_x, end_y,
                 static_cast<int>(colour));
  SetCurrentPoint(console, end_x, end_y);
}

void FillBox(Console& console, double x1, double y1, double x2, double y2, long colour) {
  Display& display = CheckedScreen(console, colour, "FillBox");
  const long ax = RoundToWhole(x1), ay = RoundToWhole(y1);
  const long bx = RoundToWhole(x2), by = RoundToWhole(y2);
  const long left = std::max(std::min(ax, bx), 0L);
  const long right = std::min(std::max(ax, bx), static_cast<long>(kGraphicsWidth - 1));
  const long top = std::max(std::min(ay, by), 0L);
  const long bottom = std::min(std::max(ay, by), static_cast<long>(kGraphicsHeight - 1));
  for (long y = top; y <= bottom; ++y) {
    auto row = display.pixels.begin() + y * kGraphicsWidth;
    std::fill(row + left, row + right + 1, static_cast<std::uint8_t>(colour));
  }
  // The corner is kept as rounded, not as clipped, so a later drawing string continues from where
  // the caller put it.
  SetCurrentPoint(console, bx, by);
}

void DrawCircle(Console& console, double x, double y, double r, long colour) {
  Display& display = CheckedScreen(console, colour, "DrawCircle");
  const std::int64_t cx = RoundToWhole(x), cy = RoundToWhole(y);
  const std::int64_t rx = std::min<std::int64_t>(RoundToWhole(r), kLargestRadius);
  // The test is on the rounded radius: -0.3 becomes 0 and still gives a single pixel, while -1
  // draws nothing.
  if (rx < 0) return;
  // A radius of 100 gives 41.8, so 42 rows; a radius of 1 gives 0.4, so 0, and takes the flat case
  // below.
  const std::int64_t ry = RoundToWhole(static_cast<double>(rx) * 107.0 / 256.0);
  const int c = static_cast<int>(colour);
  // One quadrant is computed and mirrored to the other three. Points on an axis are plotted twice,
  // which does no harm because the pixel is set, not combined.
  const auto plot4 = [&](std::int64_t dx, std::int64_t dy) {
    PlotPixel(display, cx + dx, cy + dy, c);
    PlotPixel(display, cx - dx, cy + dy, c);
    PlotPixel(display, cx + dx, cy - dy, c);
    PlotPixel(display, cx - dx, cy - dy, c);
  };
  // This case also keeps the loops below from dividing by a zero rx or ry.
  if (rx == 0 || ry == 0) {
    // Too flat to have an inside: a horizontal stroke (a single pixel for radius 0).
    for (std::int64_t dx = 0; dx <= rx; ++dx) plot4(dx, 0);
    return;
  }
  // Stepping along each axis in turn leaves no gap in the outline, steep or flat.
  for (std::int64_t dx = 0; dx <= rx; ++dx) {
    const double t = static_cast<double>(dx) / static_cast<double>(rx);
    // For rx 100 and ry 42, dx 60 gives t = 0.6 and a root of 0.8, so 33.6 rounds to row 34 above
    // and below the centre.
    plot4(dx, RoundToWhole(ry * std::sqrt(std::max(0.0, 1.0 - t * t))));
  }
  // Near the left and right ends the first loop skips rows: with rx 100 and ry 42, dx 99 lies at
  // row 6 and dx 100 at row 0. Rows 1 to 5 are filled here, for example dy 5 at dx 99.
  for (std::int64_t dy = 0; dy <= ry; ++dy) {
    const double t = static_cast<double>(dy) / static_cast<double>(ry);
    plot4(RoundToWhole(rx * std::sqrt(std::max(0.0, 1.0 - t * t))), dy);
  }
}

}  // namespace slau
