/*
 * Checks how terminal replies select a graphics protocol and how a graphics-mode display then
 * becomes output. The reply tests feed escape sequences to the parser directly or, piece by piece,
 * to the question object that also keeps the deadline. The renderer tests draw on a console over a
 * headless platform and hand its display to a renderer, which answers with an 80x25 grid of symbol
 * cells or with the text of a sixel or kitty image. Some of them call one renderer repeatedly,
 * because it remembers the picture it sent last.
 */
#include "platform/terminal/graphics/graphics_renderer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/graphics/drawing.h"
#include "console/numbers/write_number.h"
#include "console/text/console.h"
#include "console/text/cp866.h"
#include "platform/headless/headless_platform.h"

namespace slau {
namespace {

TEST(GraphicsRepliesTest, TheTerminalsAnswersChooseTheProtocol) {
  struct Case {
    const char* what;
    std::string replies;
    PixelProtocol protocol;
  };
  // Sixel is announced by a 4 that is a whole parameter: "?62;4;22c" has one, while the 4s in
  // "?64;42c" belong to other numbers. A kitty OK wins over sixel, and a kitty refusal alone
  // leaves no protocol.
  const std::vector<Case> cases = {
      {"no graphics", "\x1b[?62;22c", PixelProtocol::kNone},
      {"sixel among the attributes", "\x1b[?62;4;22c", PixelProtocol::kSixel},
      {"sixel first", "\x1b[?4;6c", PixelProtocol::kSixel},
      {"a 4 inside another number", "\x1b[?64;42c", PixelProtocol::kNone},
      {"kitty answers OK", "\x1b_Gi=31;OK\x1b\\\x1b[?62;c", PixelProtocol::kKitty},
      {"kitty refuses", "\x1b_Gi=31;ENOTSUPPORTED:no\x1b\\\x1b[?62c", PixelProtocol::kNone},
      {"kitty and sixel", "\x1b_Gi=31;OK\x1b\\\x1b[?4c", PixelProtocol::kKitty},
      {"nothing at all", "", PixelProtocol::kNone},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ParseGraphicsReplies(c.replies).protocol, c.protocol) << c.what;
}

TEST(GraphicsRepliesTest, CellSize) {
  // The cell report gives the height before the width: "6;20;10t" is a cell 20 pixels high and 10
  // wide.
  const TerminalGraphics graphics = ParseGraphicsReplies("\x1b[6;20;10t\x1b[?62;4c");
  EXPECT_EQ(graphics.cell_width_px, 10);
  EXPECT_EQ(graphics.cell_height_px, 20);
  EXPECT_EQ(graphics.protocol, PixelProtocol::kSixel);
}

TEST(GraphicsQuestionTest, TheDeviceAttributesEndTheAnswerAndTheWaitIsBounded) {
  GraphicsQuestion question;
  EXPECT_EQ(question.WaitUntil(), std::nullopt) << "never asked: nothing to wait for";
  question.Ask(1000);
  // The time is passed in as a plain number, so the deadline can be checked exactly without
  // waiting.
  EXPECT_EQ(question.WaitUntil(), 1000 + GraphicsQuestion::kLongestWaitMs);
  question.Take("\x1b_Gi=31;OK\x1b\\");
  question.Take("\x1b[6;16;8t");
  // The kitty reply and the cell size do not complete the answer; only the device attributes,
  // taken next, do.
  EXPECT_FALSE(question.Answered());
  question.Take("\x1b[?62;22c");
  EXPECT_TRUE(question.Answered());
  EXPECT_EQ(question.WaitUntil(), std::nullopt);
  // The answer combines the separate pieces: the protocol comes from the first and the width 8
  // from "6;16;8t".
  const TerminalGraphics graphics = question.Answer();
  EXPECT_EQ(graphics.protocol, PixelProtocol::kKitty);
  EXPECT_EQ(graphics.cell_width_px, 8);
  // A later device attributes report changes nothing.
  question.Take("\x1b[?62;4c");
  EXPECT_EQ(question.Answer().protocol, PixelProtocol::kKitty);
}

class RendererTest : public ::testing::Test {
 protected:
  void SetUp() override {
    console_.EnterGraphicsMode();
    console_.SetColour(4, 3);
  }
  const Display& display() const { return console_.display(); }
  // Rows and columns count from 1, while the cells lie row by row, 80 to a row: (2, 1) is index 80
  // and (25, 80) is index 1999. The arguments are not checked.
  static SymbolCell At(const std::vector<SymbolCell>& cells, int row, int column) {
    return cells[(row - 1) * 80 + (column - 1)];
  }

  HeadlessPlatform platform_;
  Console console_{platform_};
};

TEST_F(RendererTest, TextCellsShowTheirTextAsCharacters) {
  FillBox(console_, 0, 0, 639, 199, 7);
  console_.Locate(2, 1);
  WriteNumber(console_, 105, false);  // " 105 " in red, colour 0 around the glyphs
  console_.Locate(5, 22);
  console_.SetColour(1);
  console_.WriteText("новый"_cp, false);
  // A cell covers 8x8 pixels of the 640x200 screen, so x = 16 is the left edge of column 3 and y =
  // 8 to 15 is the whole of row 2. The digits of " 105 " stand in columns 2 to 4, which puts the
  // line in the cell of the "0" and leaves its neighbours intact.
  DrawLine(console_, 16, 8, 16, 15, 2);  // a line through the "0": no longer text
  GraphicsRenderer renderer(TerminalGraphics{});
  const std::vector<SymbolCell> cells = renderer.SymbolCells(display());
  ASSERT_EQ(cells.size(), 80u * 25u);
  EXPECT_EQ(At(cells, 2, 2), (SymbolCell{U'1', 4, 3}));
  EXPECT_NE(At(cells, 2, 3).character, U'0');
  EXPECT_EQ(At(cells, 2, 4), (SymbolCell{U'5', 4, 3}));
  EXPECT_EQ(At(cells, 5, 22), (SymbolCell{U'н', 1, 3}));
  EXPECT_EQ(At(cells, 5, 26), (SymbolCell{U'й', 1, 3}));
  // A cell of light grey alone is a block or a blank of that colour.
  const SymbolCell grey = At(cells, 12, 40);
  // A full block in colour 7 and a space on colour 7 look the same, so either is accepted.
  EXPECT_TRUE((grey.character == U'█' && grey.foreground == 7) ||
              (grey.character == U' ' && grey.background == 7));
  // A blank text cell shows the background.
  EXPECT_EQ(At(cells, 2, 1), (SymbolCell{U' ', 3, 3}));
}

TEST_F(RendererTest, AreasBecomeBlockSymbols) {
  FillBox(console_, 80, 40, 87, 43, 1);  // the top half of cell (6, 11) blue
  GraphicsRenderer renderer(TerminalGraphics{});
  const SymbolCell half = At(renderer.SymbolCells(display()), 6, 11);
  // An upper half block in blue on 3 and a lower half block in 3 on blue show the same picture, so
  // the test does not fix which one is chosen.
  EXPECT_TRUE((half.character == U'▀' && half.foreground == 1 && half.background == 3) ||
              (half.character == U'▄' && half.foreground == 3 && half.background == 1))
      << static_cast<int>(half.character) << " " << half.foreground << " " << half.background;
}

TEST_F(RendererTest, ThinLinesKeepTheirColour) {
  FillBox(console_, 0, 0, 639, 199, 7);
  DrawLine(console_, 0, 83, 639, 83, 8);    // through text row 11
  DrawLine(console_, 0, 120, 639, 199, 8);  // a shallow diagonal from row 16 down
  GraphicsRenderer renderer(TerminalGraphics{});
  const std::vector<SymbolCell> cells = renderer.SymbolCells(display());
  for (int column = 1; column <= 80; ++column) {
    const SymbolCell cell = At(cells, 11, column);
    // The line fills one of the cell's eight pixel rows. A blank or a full block would show a
    // single colour and lose it.
    EXPECT_TRUE(cell.character != U' ' && cell.character != U'█') << column;
    EXPECT_TRUE((cell.foreground == 8 && cell.background == 7) ||
                (cell.foreground == 7 && cell.background == 8))
        << column << ": " << cell.foreground << " on " << cell.background;
  }
  // The diagonal falls 79 pixels over the width, so the row it crosses changes with the column.
  // The dark cells are therefore counted down each column instead of being expected in a fixed
  // row.
  for (int column = 1; column <= 80; ++column) {
    int dark = 0;
    for (int row = 16; row <= 25; ++row) {
      const SymbolCell cell = At(cells, row, column);
      const bool blank = cell.character == U' ';
      // A blank shows its background only, so a foreground of 8 counts just for other characters.
      dark += (!blank && cell.foreground == 8) || cell.background == 8;
    }
    EXPECT_GE(dark, 1) << column;
  }
}

TEST_F(RendererTest, PixelsAreSentOnlyWhenThePictureChanged) {
  FillBox(console_, 100, 12, 550, 172, 7);
  GraphicsRenderer sixel(TerminalGraphics{PixelProtocol::kSixel, 10, 20});
  EXPECT_TRUE(sixel.ShowsPixels());
  const std::string first = sixel.PixelText(display());
  EXPECT_EQ(first.substr(0, 2), "\x1bP");  // a sixel image
  EXPECT_NE(first.find('q'), std::string::npos);
  EXPECT_EQ(sixel.PixelText(display()), "");
  console_.SetColour(std::nullopt, 1);  // colour 0 shown another way changes the picture
  EXPECT_NE(sixel.PixelText(display()), "");
  // Without this call the unchanged display would give an empty text again, as it did above.
  sixel.Forget();
  EXPECT_NE(sixel.PixelText(display()), "");
  EXPECT_EQ(sixel.ClearText(), "");

  // A cell size of 0 means that the terminal did not report one; the image is still sent.
  GraphicsRenderer kitty(TerminalGraphics{PixelProtocol::kKitty, 0, 0});
  EXPECT_EQ(kitty.PixelText(display()).substr(0, 3), "\x1b_G");
  // Every image on the screen deleted with its data, without a reply.
  EXPECT_EQ(kitty.ClearText(), "\x1b_Ga=d,d=A,q=2\x1b\\");
}

// The cell size a terminal reports is never trusted: beyond four times the 8x16 cell in either
// direction, or too small to hold a character, the graph is drawn as symbols. Sizes the
// terminal did not say are those of the 8x16 cell.
TEST(GraphicsRendererBounds, AnAbsurdCellSizeFallsBackToSymbols) {
  struct Case {
    PixelProtocol protocol;
    int cell_width_px, cell_height_px;
    bool pixels;
    int width_px, height_px;
  };
  // The picture spans 80 by 25 cells, so a 6x13 cell gives 480x325. The limits are tried on both
  // sides: 32x64 is exactly four times 8x16 and passes, while 33 or 65 in one direction alone is
  // refused.
  const std::vector<Case> cases = {
      {PixelProtocol::kSixel, 8, 16, true, 640, 400},
      {PixelProtocol::kSixel, 0, 0, true, 640, 400},
      {PixelProtocol::kSixel, 6, 13, true, 480, 325},
      {PixelProtocol::kSixel, 32, 64, true, 2560, 1600},
      {PixelProtocol::kSixel, 33, 64, false, 0, 0},
      {PixelProtocol::kSixel, 32, 65, false, 0, 0},
      {PixelProtocol::kSixel, 200, 400, false, 0, 0},
      {PixelProtocol::kSixel, 65535 / 80, 65535 / 25, false, 0, 0},
      {PixelProtocol::kSixel, 100000, 100000, false, 0, 0},
      {PixelProtocol::kSixel, 1, 16, false, 0, 0},
      {PixelProtocol::kKitty, 9, 19, true, 720, 475},
      {PixelProtocol::kKitty, 819, 2621, false, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.cell_width_px) + "x" + std::to_string(c.cell_height_px));
    GraphicsRenderer renderer(TerminalGraphics{c.protocol, c.cell_width_px, c.cell_height_px});
    EXPECT_EQ(renderer.ShowsPixels(), c.pixels);
    if (c.pixels) {
      EXPECT_EQ(renderer.Size(), (PictureSize{c.width_px, c.height_px}));
    } else {
      // A refused size gives no pixel text even for the first display, when nothing has been sent
      // yet.
      EXPECT_EQ(renderer.PixelText(Display{}), "");
    }
  }
}

}  // namespace
}  // namespace slau
