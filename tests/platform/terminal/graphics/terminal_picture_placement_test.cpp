// Where the terminal's pixel picture lands: on the top-left cell, without the screen scrolling
// when the picture fills the bottom row.

#include <gtest/gtest.h>

#include <string>

#include "console/display.h"
#include "platform/terminal/graphics/graphics_renderer.h"

namespace slau {
namespace {

Display GraphicsScreen() {
  Display display;
  display.mode = ScreenMode::kGraphics;
  display.background_colour = 3;
  return display;
}

TEST(TerminalPicturePlacement, TheCursorDoesNotMoveBelowAPictureOnTheBottomRow) {
  // A sixel image moves the cursor below itself, which scrolls the screen, unless sixel display
  // mode is on while it is drawn.
  GraphicsRenderer sixel(TerminalGraphics{PixelProtocol::kSixel, 10, 20});
  const std::string image = sixel.PixelText(GraphicsScreen());
  EXPECT_EQ(sixel.PicturePlacement(image), "\x1b[1;1H\x1b[?80h" + image + "\x1b[?80l");

  // A kitty image is placed with C=1: the cursor stays where the image starts.
  GraphicsRenderer kitty(TerminalGraphics{PixelProtocol::kKitty, 0, 0});
  const std::string placed = kitty.PicturePlacement(kitty.PixelText(GraphicsScreen()));
  EXPECT_EQ(placed.substr(0, 6), "\x1b[1;1H");
  const std::string command = placed.substr(6, placed.find('\x1b', 7) - 6);
  EXPECT_NE(command.find("C=1"), std::string::npos) << command;
  EXPECT_NE(command.find("c=80,r=25"), std::string::npos) << command;
}

}  // namespace
}  // namespace slau
