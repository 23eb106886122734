#pragma once
// The graphics screen as a sixel image: the 16 PC colours as its colour registers (register n is
// PC colour n), every pixel in the colour it is shown in, scaled by whole pixels to the size of
// the terminal's cells.

#include <string>

#include "console/display.h"
#include "platform/terminal/graphics/picture_size.h"

namespace slau {

// The image of the picture size, from the device control string to its end. Its height is the
// next multiple of 6 (one sixel band): the rows below the picture show the background colour,
// so that a terminal that shows only whole bands leaves no strip of another colour.
std::string EncodeSixel(const Display& display, const PictureSize& size);

// A PC palette value (0..255) on the sixel scale of 0..100.
constexpr int SixelLevel(int value) {
  return (value * 100 + 127) / 255;
}

}  // namespace slau
