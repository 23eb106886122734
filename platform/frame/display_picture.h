#pragma once
// The display as a person sees it, as RGB pixels, 640x400 either way: the text screen drawn
// with the 8x16 font (blinking characters in their shown phase, the cursor where it is shown),
// the graphics screen through the palette with every pixel row twice.

#include <cstdint>
#include <vector>

#include "console/display.h"

namespace slau {

struct RgbPicture {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> bytes;  // red, green, blue for each pixel, rows from the top
};

RgbPicture DisplayPicture(const Display& display);

}  // namespace slau
