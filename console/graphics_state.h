#pragma once

namespace slau {

// The drawing state of the graphics screen; set afresh by every switch to it.
struct GraphicsState {
  int drawing_colour = 15;  // the colour a drawing string draws in
  // The current point in pixels; it may lie off the screen.
  long current_x = 320;
  long current_y = 100;
};

}  // namespace slau
