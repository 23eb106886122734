#pragma once
// A small sixel decoder for the tests: reads one image (device control string) back into colour
// registers and pixels, and says what in it does not follow the format.

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace slau::testing {

struct SixelImage {
  int width = 0;  // the raster attributes
  int height = 0;
  // Each register's red, green, blue on the 0..100 scale; -1 for a register never defined.
  std::array<std::array<int, 3>, 256> registers{};
  std::vector<int> pixels;  // the register of each pixel, row by row; -1 where none was drawn
  std::string error;        // empty when the image is sound

  int At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

SixelImage DecodeSixel(std::string_view text);

}  // namespace slau::testing
