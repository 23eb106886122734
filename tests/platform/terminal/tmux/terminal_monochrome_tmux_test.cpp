// Terminals without colours (vt100, vt220): what the colours mark still stands out from the cells
// around it, the menu highlight and the correction marker above all.

#include <gtest/gtest.h>

#include <string>

#include "tests/platform/terminal/tmux/tmux_session.h"
#include "tests/support/temporary_directory.h"

namespace slau::testing {
namespace {

class MonochromeTerminal : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    if (!TmuxAvailable()) GTEST_SKIP() << "tmux is not installed";
  }
  TemporaryDirectory directory_;
};

// A cell looks like its neighbour when the terminal shows both with the same attributes.
bool LookAlike(const ScreenCell& a, const ScreenCell& b) {
  return a.reverse == b.reverse && a.bold == b.bold && a.blink == b.blink &&
         a.foreground == b.foreground && a.background == b.background;
}

TEST_P(MonochromeTerminal, TheHighlightAndTheMarkerDifferFromTheirNeighbours) {
  TmuxSession tmux(ReportingCommand(GetParam(), SlauCommand()), directory_.path().string());
  Screen screen = tmux.WaitFor([](const Screen& s) { return HasLine(s, "3. Выход."); });
  ASSERT_TRUE(HasLine(screen, "3. Выход.")) << tmux.CaptureText();
  // The highlight (white on red) is columns 19..21 of the item's row, the item (blue on light
  // grey) goes on from column 22, the next item is on the row below.
  EXPECT_FALSE(LookAlike(screen.At(15, 20), screen.At(15, 23)));
  EXPECT_NE(screen.At(15, 20).reverse, screen.At(15, 23).reverse) << "more than bold";
  EXPECT_FALSE(LookAlike(screen.At(15, 20), screen.At(16, 20)));
  EXPECT_TRUE(LookAlike(screen.At(16, 20), screen.At(17, 20)));

  tmux.SendKeys({"Down"});
  screen = tmux.WaitFor([](const Screen& s) { return LookAlike(s.At(15, 20), s.At(17, 20)); });
  EXPECT_TRUE(LookAlike(screen.At(15, 20), screen.At(17, 20))) << "the highlight moved on";
  EXPECT_FALSE(LookAlike(screen.At(16, 20), screen.At(15, 20)));

  // The linear system of order 1, then its correction: the marker (blue on cyan) on the first
  // cell, row 9 from column 12, its neighbour cell (blue on light grey) from column 25.
  tmux.SendKeys({"Up", "Enter", "1", "Enter", "2", "Enter", "3", "Enter", "y"});
  screen = tmux.WaitFor([](const Screen& s) { return s.Text(7, 1, 15) == " Корректировка:"; });
  ASSERT_EQ(screen.Text(7, 1, 15), " Корректировка:") << tmux.CaptureText();
  EXPECT_EQ(screen.Text(9, 13, 14), " 2");
  EXPECT_FALSE(LookAlike(screen.At(9, 14), screen.At(9, 27)));
  tmux.SendKeys({"Right"});
  screen = tmux.WaitFor([](const Screen& s) { return !LookAlike(s.At(9, 27), s.At(8, 27)); });
  EXPECT_FALSE(LookAlike(screen.At(9, 27), screen.At(9, 14))) << "the marker moved on";
}

INSTANTIATE_TEST_SUITE_P(Terminals, MonochromeTerminal, ::testing::Values("vt100", "vt220"));

}  // namespace
}  // namespace slau::testing
