#pragma once

#include <cstdint>

#include "console/display.h"

namespace slau {

// The pixels of the straight line between two whole-pixel points, both ends included, that lie
// on the screen. Each step along the longer axis takes the pixel nearest the exact line, so the
// pixels are the same whichever end the line is drawn from, and however far off the screen the
// ends lie: anywhere in the 32-bit range (positions from rounding a single), or anywhere at all
// for a horizontal or vertical line (the steps of a drawing string).
void DrawLinePixels(Display& display, std::int64_t x1, std::int64_t y1, std::int64_t x2,
                    std::int64_t y2, int colour);

}  // namespace slau
