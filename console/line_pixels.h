#pragma once

#include "console/display.h"

namespace slau {

// The pixels of the straight line between two whole-pixel points, both ends included, that lie
// on the screen. Each step along the longer axis takes the pixel nearest the exact line, so the
// pixels are the same whichever end the line is drawn from, and however far off the screen the
// ends lie (positions from rounding a single, up to the 32-bit range).
void DrawLinePixels(Display& display, long x1, long y1, long x2, long y2, int colour);

}  // namespace slau
