#include "platform/frame/display_frame.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "console/graphics/glyph_tables.h"
#include "console/text/cp866.h"
#include "platform/frame/display_picture.h"
#include "tests/support/session.h"
#include "tests/support/temporary_directory.h"

namespace slau {
namespace {

constexpr std::uint8_t kZhe = 0x86;  // Ж

// Whether the glyph of the character has its pixel (dx, dy) of the 8x16 cell set.
bool GlyphPixel(std::uint8_t character, int dx, int dy) {
  return (kGlyphs8x16[character][dy] & (0x80 >> dx)) != 0;
}

// The colour numbers of the 8x16 cell of the text screen at row, column.
struct CellPixels {
  const Frame& frame;
  int row, column;
  std::uint8_t At(int dx, int dy) const {
    return frame.At((column - 1) * 8 + dx, (row - 1) * 16 + dy);
  }
  // Every pixel is the glyph's in foreground over background; with an underline from row 14.
  ::testing::AssertionResult Shows(std::uint8_t character, int foreground, int background,
                                   bool underline = false) const {
    for (int dy = 0; dy < 16; ++dy) {
      for (int dx = 0; dx < 8; ++dx) {
        const bool lit = (underline && dy >= 14) || GlyphPixel(character, dx, dy);
        const int expected = lit ? foreground : background;
        if (At(dx, dy) != expected) {
          return ::testing::AssertionFailure() << "pixel " << dx << "," << dy << " is "
                                               << int{At(dx, dy)} << ", not " << expected;
        }
      }
    }
    return ::testing::AssertionSuccess();
  }
};

std::unique_ptr<Frame> Render(const Display& display, BlinkPhase phase = {}) {
  auto frame = std::make_unique<Frame>();
  RenderFrame(display, phase, *frame);
  return frame;
}

TEST(WindowFrame, TextCellsAreTheirGlyphsInThePcColours) {
  auto display = std::make_unique<Display>();
  display->At(3, 5) = {kZhe, MakeAttribute(14, 1)};
  display->At(25, 80) = {'A', MakeAttribute(15, 4)};
  display->At(1, 1) = {0xDB, MakeAttribute(2, 7)};  // the full block
  const auto frame = Render(*display);
  EXPECT_TRUE((CellPixels{*frame, 3, 5}.Shows(kZhe, 14, 1)));
  EXPECT_TRUE((CellPixels{*frame, 25, 80}.Shows('A', 15, 4)));
  EXPECT_TRUE((CellPixels{*frame, 1, 1}.Shows(0xDB, 2, 7)));
  EXPECT_TRUE((CellPixels{*frame, 12, 40}.Shows(' ', 7, 0)));
  // The glyph is really drawn: some of its pixels are lit, not all.
  int lit = 0;
  for (int dy = 0; dy < 16; ++dy) {
    for (int dx = 0; dx < 8; ++dx) lit += CellPixels{*frame, 3, 5}.At(dx, dy) == 14;
  }
  EXPECT_GT(lit, 10);
  EXPECT_LT(lit, 64);

  const std::vector<std::uint8_t> rgb = FrameRgb(*frame);
  ASSERT_EQ(rgb.size(), 640u * 400u * 3u);
  const auto rgb_at = [&](int x, int y) {
    const std::size_t at = (static_cast<std::size_t>(y) * 640 + x) * 3;
    return (rgb[at] << 16) | (rgb[at + 1] << 8) | rgb[at + 2];
  };
  EXPECT_EQ(rgb_at(8 * 79 + 7, 16 * 24), 0xAA0000);  // background 4 of the last cell
  EXPECT_EQ(rgb_at(0, 0), 0x00AA00);                 // the block in green
  EXPECT_EQ(rgb_at(300, 200), 0x000000);
}

TEST(WindowFrame, BlinkingCellsAndTheCursorFollowThePhase) {
  auto display = std::make_unique<Display>();
  display->At(4, 10) = {kZhe, MakeAttribute(16 + 5, 3)};  // blinking magenta on cyan
  display->At(4, 11) = {kZhe, MakeAttribute(5, 3)};
  display->cursor_shown = true;
  display->cursor_row = 4;
  display->cursor_column = 11;

  const auto shown = Render(*display, {true, true});
  EXPECT_TRUE((CellPixels{*shown, 4, 10}.Shows(kZhe, 5, 3)));
  EXPECT_TRUE((CellPixels{*shown, 4, 11}.Shows(kZhe, 5, 3, true)));

  const auto hidden = Render(*display, {false, false});
  EXPECT_TRUE((CellPixels{*hidden, 4, 10}.Shows(' ', 5, 3)));  // only the background
  EXPECT_TRUE((CellPixels{*hidden, 4, 11}.Shows(kZhe, 5, 3)));

  // The cursor in its own phase: over a blinking cell whose glyph is off it still shows.
  display->cursor_column = 10;
  EXPECT_TRUE((CellPixels{*Render(*display, {false, true}), 4, 10}.Shows(' ', 5, 3, true)));
  // While a wrap is pending the cursor stays on column 80.
  display->cursor_column = 81;
  display->At(4, 80) = {'x', MakeAttribute(1, 7)};
  EXPECT_TRUE((CellPixels{*Render(*display), 4, 80}.Shows('x', 1, 7, true)));
  // A hidden cursor is not drawn in any phase.
  display->cursor_shown = false;
  EXPECT_TRUE((CellPixels{*Render(*display), 4, 80}.Shows('x', 1, 7)));
}

TEST(WindowFrame, ABlinkStepRedrawsTheCellsThatBlinkAsTheWholeFrameWould) {
  auto display = std::make_unique<Display>();
  for (int column = 1; column <= 80; ++column) {
    display->At(7, column) = {static_cast<std::uint8_t>(0x80 + column),
                              MakeAttribute(16 + column % 16, column % 8)};
    display->At(8, column) = {static_cast<std::uint8_t>(0x80 + column),
                              MakeAttribute(column % 16, 1)};
  }
  display->cursor_shown = true;
  display->cursor_row = 8;
  display->cursor_column = 30;
  const BlinkPhase phases[] = {{true, true}, {true, false}, {false, true}, {false, false}};
  for (const BlinkPhase from : phases) {
    for (const BlinkPhase to : phases) {
      auto frame = Render(*display, from);
      RenderBlinkingCells(*display, to, *frame);
      EXPECT_TRUE(*frame == *Render(*display, to));
    }
  }
}

TEST(WindowFrame, GraphicsRowsAreShownTwiceAndColourZeroIsTheBackground) {
  auto display = std::make_unique<Display>();
  display->mode = ScreenMode::kGraphics;
  display->background_colour = 1;
  display->Pixel(0, 0) = 15;
  display->Pixel(639, 199) = 4;
  display->Pixel(100, 57) = 7;
  // Cells and the cursor belong to the text screen: they do not show here.
  display->At(1, 1) = {kZhe, MakeAttribute(16 + 14, 2)};
  display->cursor_shown = true;
  for (const BlinkPhase phase : {BlinkPhase{true, true}, BlinkPhase{false, false}}) {
    const auto frame = Render(*display, phase);
    for (int y = 0; y < 200; ++y) {
      for (int x = 0; x < 640; ++x) {
        const int expected = display->ShownColour(x, y);
        ASSERT_EQ(frame->At(x, 2 * y), expected) << x << "," << y;
        ASSERT_EQ(frame->At(x, 2 * y + 1), expected) << x << "," << y;
      }
    }
  }
  EXPECT_EQ(Render(*display)->At(5, 5), 1);
  EXPECT_EQ(Render(*display)->At(100, 115), 7);
}

TEST(WindowFrame, OnlyWhatCanBeSeenToChangeCountsAsBlinking) {
  auto display = std::make_unique<Display>();
  EXPECT_FALSE(BlinkingPartsOf(*display).characters);
  EXPECT_FALSE(BlinkingPartsOf(*display).cursor);
  display->At(2, 2) = {' ', MakeAttribute(16 + 5, 3)};   // a blinking blank
  display->At(2, 3) = {kZhe, MakeAttribute(16 + 3, 3)};  // a glyph in its own background
  EXPECT_FALSE(BlinkingPartsOf(*display).characters);
  display->At(2, 4) = {kZhe, MakeAttribute(16 + 5, 3)};
  EXPECT_TRUE(BlinkingPartsOf(*display).characters);
  display->cursor_shown = true;
  EXPECT_TRUE(BlinkingPartsOf(*display).cursor);
  display->mode = ScreenMode::kGraphics;
  EXPECT_FALSE(BlinkingPartsOf(*display).characters);
  EXPECT_FALSE(BlinkingPartsOf(*display).cursor);
}

// The window draws the pixels of the picture that the PNG dump writes.
void ExpectSamePixelsAsThePicture(const Display& display) {
  const RgbPicture picture = DisplayPicture(display);
  const std::vector<std::uint8_t> rgb = FrameRgb(*Render(display));
  ASSERT_EQ(picture.width, 640);
  ASSERT_EQ(picture.height, 400);
  for (int y = 0; y < 400; ++y) {
    const std::size_t row_bytes = 640 * 3;
    const auto frame_row = rgb.begin() + y * row_bytes;
    const auto picture_row = picture.bytes.begin() + y * row_bytes;
    ASSERT_TRUE(std::equal(frame_row, frame_row + row_bytes, picture_row)) << "row " << y;
  }
}

TEST(WindowFrame, SessionScreensLookAsInThePictureDump) {
  testing::TemporaryDirectory directory;  // the graph writes its picture files
  const char* sessions[] = {
      "",         // the menu
      "{Enter}",  // the linear system: a blinking prompt, the cursor shown
      "{Enter}2{Enter}1.5{Enter}-2",
      "{Down}{Enter}0{Enter}0{Enter}10{Enter}100{End}n1{Enter}yNyay{Left}{Enter}",  // the graph
  };
  bool blinking_seen = false;
  bool graphics_seen = false;
  for (const char* keys : sessions) {
    SCOPED_TRACE(keys);
    const testing::SessionResult result = testing::RunSession(keys);
    blinking_seen = blinking_seen || BlinkingPartsOf(result.display).characters;
    graphics_seen = graphics_seen || result.display.mode == ScreenMode::kGraphics;
    ExpectSamePixelsAsThePicture(result.display);
  }
  EXPECT_TRUE(blinking_seen);
  EXPECT_TRUE(graphics_seen);
}

}  // namespace
}  // namespace slau
