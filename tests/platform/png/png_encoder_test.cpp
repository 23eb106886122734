// The PNG encoder, read back by libpng: every pixel as it was, in the fewest bits that hold the
// picture's colours.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "platform/frame/display_picture.h"
#include "platform/png/png_encoder.h"
#include "tests/platform/png/png_picture.h"

namespace slau {
namespace {

// A picture of the given size whose pixel (x, y) is colour (x * 7 + y * 3) % colours, each
// colour a distinct RGB.
RgbPicture Stripes(int width, int height, int colours) {
  RgbPicture picture{width, height, {}};
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const int colour = (x * 7 + y * 3) % colours;
      picture.bytes.push_back(static_cast<std::uint8_t>(colour));
      picture.bytes.push_back(static_cast<std::uint8_t>(255 - colour / 2));
      picture.bytes.push_back(static_cast<std::uint8_t>(colour * 37));
    }
  }
  return picture;
}

TEST(PngEncoder, LibpngReadsBackEveryPixelInTheFewestBits) {
  const struct {
    int width, height, colours;
    int bit_depth, colour_type;  // of the header: 3 indexed, 2 RGB
  } cases[] = {
      {1, 1, 1, 1, 3},   {5, 3, 2, 1, 3},  // odd widths: the last byte of a row is part full
      {7, 2, 3, 2, 3},   {3, 4, 4, 2, 3},     {9, 5, 16, 4, 3},    {640, 400, 16, 4, 3},
      {17, 3, 17, 8, 3}, {301, 2, 256, 8, 3}, {300, 3, 257, 8, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + ", " +
                 std::to_string(c.colours) + " colours");
    const RgbPicture picture = Stripes(c.width, c.height, c.colours);
    std::string bytes;
    ASSERT_TRUE(EncodePng(picture, bytes));
    ASSERT_GT(bytes.size(), 26u);
    EXPECT_EQ(bytes[24], c.bit_depth);
    EXPECT_EQ(bytes[25], c.colour_type);
    const auto decoded = testing::DecodePng(bytes);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->width, c.width);
    EXPECT_EQ(decoded->height, c.height);
    EXPECT_TRUE(decoded->bytes == picture.bytes);
  }
}

TEST(PngEncoder, APictureWithoutPixelsOrWithBytesOfAnotherSizeIsRefused) {
  std::string bytes = "old";
  EXPECT_FALSE(EncodePng(RgbPicture{0, 10, {}}, bytes));
  EXPECT_TRUE(bytes.empty());
  RgbPicture short_of_a_byte = Stripes(4, 4, 3);
  short_of_a_byte.bytes.pop_back();
  EXPECT_FALSE(EncodePng(short_of_a_byte, bytes));
}

}  // namespace
}  // namespace slau
