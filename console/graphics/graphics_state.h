#pragma once

#include <cstdint>

#include "console/text/colours.h"

namespace slau {

// The drawing state of the graphics screen; set afresh by every switch to it.
struct GraphicsState {
  int drawing_colour = colour::kWhite;  // the colour a drawing string draws in
  // The current point in pixels; it may lie off the screen.
  std::int64_t current_x = 320;
  std::int64_t current_y = 100;
};

}  // namespace slau
