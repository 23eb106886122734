#include <gtest/gtest.h>

#include <string>

#include "console/dump/display_dump.h"
#include "console/graphics/drawing.h"
#include "console/graphics/glyph_tables.h"
#include "console/numbers/write_number.h"
#include "console/text/console.h"
#include "console/text/cp866.h"
#include "platform/headless/headless_platform.h"
#include "tests/support/graphics_text.h"

namespace slau {
namespace {

using testing::CountPixels;
using testing::GraphicsCellColour;
using testing::GraphicsRowText;

class GraphicsTextTest : public ::testing::Test {
 protected:
  void SetUp() override { console_.EnterGraphicsMode(); }
  const Display& display() const { return console_.display(); }

  HeadlessPlatform platform_;
  Console console_{platform_};
};

TEST_F(GraphicsTextTest, TextCellsAreOpaqueEightByEightCells) {
  FillBox(console_, 0, 0, 639, 199, 7);
  console_.SetColour(4);
  console_.Locate(7, 9);
  console_.WriteText("Y", true);
  // The cell covers x 64..71 and y 48..55: the glyph in red, the rest colour 0.
  for (int dy = 0; dy < 8; ++dy) {
    for (int dx = 0; dx < 8; ++dx) {
      const bool set = kGlyphs8x8['Y'][dy] & (0x80 >> dx);
      EXPECT_EQ(display().Pixel(64 + dx, 48 + dy), set ? 4 : 0) << dx << "," << dy;
    }
  }
  EXPECT_EQ(CountPixels(display(), 7), 640 * 200 - 64);  // nothing else changed
  EXPECT_EQ(display().cursor_row, 8);
  EXPECT_EQ(display().cursor_column, 1);
}

TEST_F(GraphicsTextTest, CursorAndLineEndsBehaveAsOnTheTextScreen) {
  console_.SetColour(1);
  console_.Locate(5, 1);
  console_.WriteText(std::string(80, 'x'), true);
  EXPECT_EQ(console_.CursorRow(), 6);
  EXPECT_EQ(console_.CursorColumn(), 1);
  // The fit rule: a three-cell number item from column 79 goes to the next row.
  console_.Locate(10, 79);
  WriteNumber(console_, 5, false);
  EXPECT_EQ(GraphicsRowText(display(), 11, 1, 3), " 5 ");
  EXPECT_EQ(GraphicsCellColour(display(), 11, 2), 1);
  EXPECT_EQ(GraphicsRowText(display(), 10, 79, 2), "  ");
}

TEST_F(GraphicsTextTest, ALineEndOnTheBottomRowScrollsThePixelsOfTheWindow) {
  console_.Locate(2, 1);
  console_.WriteText("AB", false);
  console_.Locate(25, 1);
  console_.WriteText("Z", false);
  FillBox(console_, 0, 188, 639, 191, 6);  // pixels on row 24 of the text cells
  console_.Locate(24, 1);
  console_.WriteText("", true);
  EXPECT_EQ(GraphicsRowText(display(), 1, 1, 2), "AB");
  EXPECT_EQ(GraphicsRowText(display(), 2, 1, 2), "  ");
  EXPECT_EQ(CountPixels(display(), 6, 0, 180, 639, 183), 640 * 4);  // moved up to row 23
  EXPECT_EQ(CountPixels(display(), 0, 0, 184, 639, 191), 640 * 8);  // row 24 is blank
  EXPECT_EQ(GraphicsRowText(display(), 25, 1, 1), "Z");             // row 25 stays
  EXPECT_EQ(display().cursor_row, 24);
}

TEST_F(GraphicsTextTest, BackgroundColourIsWhatColourZeroShowsAs) {
  FillBox(console_, 0, 0, 9, 9, 7);
  console_.SetColour(1, 3);
  EXPECT_EQ(display().background_colour, 3);
  EXPECT_EQ(display().Pixel(20, 20), 0);  // the pixels keep the value 0
  EXPECT_EQ(display().ShownColour(20, 20), 3);
  EXPECT_EQ(display().ShownColour(5, 5), 7);
  console_.SetColour(4);  // the foreground alone keeps the background
  EXPECT_EQ(display().background_colour, 3);
}

TEST_F(GraphicsTextTest, ClearScreenSetsEveryPixelToZero) {
  console_.SetTextWindow(5, 10);
  FillBox(console_, 0, 0, 639, 199, 9);
  console_.ClearScreen();
  EXPECT_EQ(CountPixels(display(), 0), 640 * 200);
  EXPECT_EQ(display().cursor_row, 5);
  EXPECT_EQ(display().cursor_column, 1);
}

TEST_F(GraphicsTextTest, TextModeAfterTheGraphicsScreenIsClearedAndThePictureGone) {
  FillBox(console_, 0, 0, 639, 199, 9);
  console_.SetColour(6, 3);
  console_.EnterTextMode();
  EXPECT_EQ(display().mode, ScreenMode::kText);
  EXPECT_EQ(display().cursor_row, 1);
  EXPECT_EQ(display().cursor_column, 1);
  for (const Cell& cell : display().cells) ASSERT_EQ(cell.character, ' ');
  EXPECT_EQ(CountPixels(display(), 0), 640 * 200);
}

TEST_F(GraphicsTextTest, DumpOfTheGraphicsScreen) {
  console_.SetColour(15, 3);
  SetPoint(console_, 0, 0, 12);
  SetPoint(console_, 639, 199, 5);
  const std::string dump = DumpDisplay(display());
  const std::string zeros(640, '0');
  std::string expected = "mode=graphics background=3\nc" + zeros.substr(1) + "\n";
  for (int y = 1; y < 199; ++y) expected += zeros + "\n";
  expected += zeros.substr(1) + "5\n";
  EXPECT_EQ(dump, expected);
}

TEST(GlyphTableTest, CodePage866GlyphsComeFromTheConsoleFont) {
  // A few glyphs whose shape is beyond doubt: the blank, the full block, the lower half block,
  // the left half block; every other printable code shows something.
  EXPECT_EQ(kGlyphs8x8[' '], (std::array<std::uint8_t, 8>{}));
  EXPECT_EQ(kGlyphs8x8[0xDB],
            (std::array<std::uint8_t, 8>{255, 255, 255, 255, 255, 255, 255, 255}));
  EXPECT_EQ(kGlyphs8x8[0xDC], (std::array<std::uint8_t, 8>{0, 0, 0, 0, 255, 255, 255, 255}));
  for (const std::uint8_t row : kGlyphs8x16[0xDD]) EXPECT_EQ(row, 0xF0);
  EXPECT_NE(kGlyphs8x8[0x9F], kGlyphs8x8[0xEF]);  // Я and я
  for (int code = 33; code < 256; ++code) {
    if (code == 0xFF) continue;  // the no-break space is blank
    EXPECT_NE(kGlyphs8x8[code], kGlyphs8x8[' ']) << code;
  }
}

}  // namespace
}  // namespace slau
