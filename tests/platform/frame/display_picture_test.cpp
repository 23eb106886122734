/*
 * Sets up a Display by hand, turns it into an RgbPicture with DisplayPicture and compares single
 * pixels with colours worked out from the cell, the cursor or the graphics pixel that covers them.
 * The last test leaves the in-memory path: it runs the program in a scratch directory and reads
 * the size out of the PNG header. Text rows and columns count from 1, graphics and picture pixels
 * from 0.
 */
#include "platform/frame/display_picture.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "console/graphics/glyph_tables.h"

namespace slau {
namespace {

using Colour = std::array<int, 3>;

// Rows lie one after another with no padding, three bytes to a pixel: in a picture 640 wide, (8,
// 1) starts at byte (640 + 8) * 3 = 1944. Nothing checks the range, so the tests assert the size
// before they sample.
Colour At(const RgbPicture& picture, int x, int y) {
  const std::size_t at = (static_cast<std::size_t>(y) * picture.width + x) * 3;
  return {picture.bytes[at], picture.bytes[at + 1], picture.bytes[at + 2]};
}

constexpr Colour kYellow{0xFF, 0xFF, 0x55}, kBlue{0x00, 0x00, 0xAA}, kCyan{0x00, 0xAA, 0xAA};
constexpr Colour kLightRed{0xFF, 0x55, 0x55}, kBrown{0xAA, 0x55, 0x00};

TEST(DisplayPictureTest, TextScreenIsDrawnWithTheEightBySixteenFont) {
  Display display;
  display.At(1, 1) = Cell{'A', 0x1E};   // yellow on blue
  // The attribute is 0x1E with bit 7 set, so the same yellow on blue is expected. Row 3, column 80
  // begins at x = 79 * 8 = 632, y = 2 * 16 = 32.
  display.At(3, 80) = Cell{'A', 0x9E};  // blinking: shown in its visible phase
  const RgbPicture picture = DisplayPicture(display);
  ASSERT_EQ(picture.width, 640);
  ASSERT_EQ(picture.height, 400);
  for (int dy = 0; dy < 16; ++dy) {
    for (int dx = 0; dx < 8; ++dx) {
      // The top bit of a glyph row is its leftmost pixel: dx 0 tests 0x80, dx 7 tests 0x01.
      const bool set = kGlyphs8x16['A'][dy] & (0x80 >> dx);
      ASSERT_EQ(At(picture, dx, dy), set ? kYellow : kBlue) << dx << "," << dy;
      ASSERT_EQ(At(picture, 632 + dx, 32 + dy), set ? kYellow : kBlue) << dx << "," << dy;
    }
  }
  EXPECT_EQ(At(picture, 8, 0), (Colour{0, 0, 0}));  // a blank cell shows its black background
}

TEST(DisplayPictureTest, AShownCursorIsTheUnderlineOfItsCell) {
  Display display;
  display.At(5, 10) = Cell{' ', 0x4E};
  display.cursor_row = 5;
  display.cursor_column = 10;
  display.cursor_shown = true;
  const RgbPicture shown = DisplayPicture(display);
  EXPECT_EQ(At(shown, 72, 64 + 13), (Colour{0xAA, 0x00, 0x00}));
  EXPECT_EQ(At(shown, 72, 64 + 14), kYellow);
  EXPECT_EQ(At(shown, 79, 64 + 15), kYellow);
  display.cursor_shown = false;
  EXPECT_EQ(At(DisplayPicture(display), 72, 64 + 14), (Colour{0xAA, 0x00, 0x00}));
}

TEST(DisplayPictureTest, GraphicsScreenGoesThroughThePaletteWithEveryRowTwice) {
  Display display;
  display.mode = ScreenMode::kGraphics;
  display.background_colour = 3;
  display.Pixel(0, 0) = 12;
  // Row 100 of the 200 lands on picture rows 200 and 201; rows 199 and 202 are sampled too, to
  // catch a doubling that is off by one.
  display.Pixel(5, 100) = 14;
  display.Pixel(639, 199) = 6;
  const RgbPicture picture = DisplayPicture(display);
  ASSERT_EQ(picture.width, 640);
  ASSERT_EQ(picture.height, 400);
  EXPECT_EQ(At(picture, 0, 0), kLightRed);
  EXPECT_EQ(At(picture, 0, 1), kLightRed);
  EXPECT_EQ(At(picture, 0, 2), kCyan);  // colour 0 shows the background colour
  EXPECT_EQ(At(picture, 1, 0), kCyan);
  EXPECT_EQ(At(picture, 5, 199), kCyan);
  EXPECT_EQ(At(picture, 5, 200), kYellow);
  EXPECT_EQ(At(picture, 5, 201), kYellow);
  EXPECT_EQ(At(picture, 5, 202), kCyan);
  EXPECT_EQ(At(picture, 639, 398), kBrown);
  EXPECT_EQ(At(picture, 639, 399), kBrown);
}

TEST(DisplayPictureTest, HeadlessRunWritesThePng) {
  // mkdtemp replaces the X's in place, so the string itself holds the real name afterwards.
  std::string directory = (std::filesystem::temp_directory_path() / "slau-png-XXXXXX").string();
  ASSERT_NE(mkdtemp(directory.data()), nullptr);
  // The text screen and the graph: both 640x400.
  for (const char* keys : {"{Down}", "{Down}{Enter}{End}n0{Enter}yyyay{Left}{Enter}"}) {
    // In a directory of its own: the graph writes its picture files into the current one.
    const std::string command = "cd " + directory + " && " + SLAU_BINARY + " --headless --keys '" +
                                keys + "' --dump dump.txt --dump-png screen.png";
    ASSERT_EQ(std::system(command.c_str()), 0) << keys;
    std::ifstream file(directory + "/screen.png", std::ios::binary);
    const std::string png{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    // Signature 8, chunk length 4, type 4, width 4 and height 4 make the 24 bytes read below.
    ASSERT_GT(png.size(), 24u);
    EXPECT_EQ(png.substr(0, 8), "\x89PNG\r\n\x1a\n");
    EXPECT_EQ(png.substr(12, 4), "IHDR");
    // Width and height are big-endian: 0x0280 is 640 and 0x0190 is 400. The explicit length keeps
    // the zero bytes in the expected string.
    EXPECT_EQ(png.substr(16, 8), std::string("\0\0\x02\x80\0\0\x01\x90", 8)) << keys;
  }
  std::filesystem::remove_all(directory);
}

}  // namespace
}  // namespace slau
