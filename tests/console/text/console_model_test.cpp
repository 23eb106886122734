/*
 * Pins down how the text console moves its cursor, wraps, scrolls, clears and colours cells on a
 * screen of 25 rows by 80 columns. The fixture starts each test in text mode with a cleared
 * screen; the tests then act through Console and inspect the Display behind it. The two can
 * disagree about the cursor: Display holds the stored position, which is column 81 after a full
 * row, while CursorRow and CursorColumn already report column 1 of the next row.
 */
#include <gtest/gtest.h>

#include <functional>

#include "console/runtime_error.h"
#include "console/text/console.h"
#include "platform/headless/headless_platform.h"
#include "tests/support/session.h"

namespace slau {
namespace {

using testing::RowText;

class ConsoleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    console_.EnterTextMode();
    // The colours come before the clearing because cleared cells take the current attribute.
    console_.SetColour(7, 0);
    console_.ClearScreen();
  }

  // Writes the row number's letter across every row, so scrolling shows which row went where.
  void FillRows() {
    for (int row = 1; row <= 25; ++row) {
      console_.Locate(row, 1);
      // Eighty characters only leave a wrap pending, which the next Locate drops, so filling rows
      // 24 and 25 scrolls nothing. Row 24 gets X and row 25 gets Y.
      console_.WriteText(std::string(80, static_cast<char>('A' + row - 1)), false);
    }
  }
  char CharAt(int row, int column) const {
    return static_cast<char>(console_.display().At(row, column).character);
  }
  const Display& display() const { return console_.display(); }

  HeadlessPlatform platform_;
  Console console_{platform_};
};

// Passes only if the call raises a RuntimeError with this exact message; an exception of another
// type is not caught here.
void ExpectIllegal(const std::function<void()>& call, const char* what) {
  try {
    call();
    ADD_FAILURE() << what << " did not raise";
  } catch (const RuntimeError& error) {
    EXPECT_EQ(error.message, "Illegal function call") << what;
  }
}

TEST_F(ConsoleTest, OutOfRangeArgumentsAreIllegalCalls) {
  ExpectIllegal([&] { console_.SetColour(32, 0); }, "foreground 32");
  ExpectIllegal([&] { console_.SetColour(-1); }, "foreground -1");
  // std::nullopt leaves an argument out, so only the one that is given can cause the error.
  ExpectIllegal([&] { console_.SetColour(std::nullopt, 16); }, "background 16");
  ExpectIllegal([&] { console_.Locate(1, 81); }, "column 81");
  ExpectIllegal([&] { console_.Locate(1, 0); }, "column 0");
  ExpectIllegal([&] { console_.Locate(26, 1); }, "row 26");
  ExpectIllegal([&] { console_.Locate(std::nullopt, std::nullopt, 2); }, "cursor visible 2");
  ExpectIllegal([&] { console_.SetTextWindow(0, 10); }, "window from 0");
  ExpectIllegal([&] { console_.SetTextWindow(10, 9); }, "window upside down");
  ExpectIllegal([&] { console_.SetTextWindow(1, 26); }, "window to 26");
  ExpectIllegal([] { CharText(256); }, "CharText(256)");
}

TEST_F(ConsoleTest, LocateAcceptsRowsOfTheWindowAndRow25Only) {
  console_.Locate(25, 1);
  EXPECT_EQ(console_.CursorRow(), 25);
  console_.SetTextWindow(6, 18);
  // Setting a window moves the cursor too, here from row 25 to the window's top row.
  EXPECT_EQ(console_.CursorRow(), 6);
  EXPECT_EQ(console_.CursorColumn(), 1);
  console_.Locate(25, 80);
  console_.Locate(18, 5);
  ExpectIllegal([&] { console_.Locate(3, 1); }, "row 3 outside rows 6..18");
  ExpectIllegal([&] { console_.Locate(19, 1); }, "row 19 outside rows 6..18");
}

TEST_F(ConsoleTest, ColoursMakeThePcAttribute) {
  console_.SetColour(21, 11);  // blinking magenta on cyan (11 AND 7)
  console_.WriteText("x", false);
  // 21 is 16 + 5: the 16 becomes the blink bit 80h and 5 the foreground. Background 11 AND 7 is 3,
  // giving 30h, so the sum is B5h. The next colour, 15, has no blink part and keeps background 3:
  // 3Fh.
  EXPECT_EQ(display().At(1, 1).attribute, 0xB5);
  console_.SetColour(15);  // background kept
  console_.WriteText("y", false);
  EXPECT_EQ(display().At(1, 2).attribute, 0x3F);
}

TEST_F(ConsoleTest, EightyCharactersLeaveAPendingWrapAndALineEndGoesDownOneRow) {
  console_.Locate(5, 1);
  console_.WriteText(std::string(80, 'x'), false);
  EXPECT_EQ(display().cursor_row, 5);
  EXPECT_EQ(display().cursor_column, 81);
  EXPECT_EQ(console_.CursorRow(), 6);
  EXPECT_EQ(console_.CursorColumn(), 1);
  // The line end uses up the pending wrap instead of adding to it: the cursor lands in row 6, not
  // row 7.
  console_.LineEnd();
  EXPECT_EQ(display().cursor_row, 6);
  EXPECT_EQ(display().cursor_column, 1);

  console_.Locate(8, 1);
  console_.WriteText(std::string(80, 'y'), true);
  console_.WriteText("z", false);
  // The same rule within one call: a full row written with a line end leaves no empty row behind
  // it.
  EXPECT_EQ(CharAt(9, 1), 'z');
}

TEST_F(ConsoleTest, PendingWrapMovesOnWithTheNextCharacter) {
  console_.Locate(3, 80);
  console_.WriteText("ab", false);  // does not fit: a line end comes first
  EXPECT_EQ(CharAt(4, 1), 'a');
  console_.Locate(6, 79);
  // Two blanks fill columns 79 and 80 of row 6; the third goes to column 1 of row 7.
  console_.WriteBlanks(3);  // no fit rule: the third blank wraps
  EXPECT_EQ(display().cursor_row, 7);
  EXPECT_EQ(display().cursor_column, 2);
}

TEST_F(ConsoleTest, FitRuleMovesAnItemThatDoesNotFit) {
  struct Case {
    int column;
    std::string item;
    int row_after;
    int column_after;
  };
  // The room counts the cursor's own cell: two cells from column 79, three from column 78. The 85
  // characters fill row 10 and put five in row 11, so the cursor ends in column 6.
  const Case cases[] = {
      {79, " 5 ", 11, 4},                // three cells from column 79: next row
      {78, " 5 ", 10, 81},               // exactly fits: pending wrap
      {1, std::string(85, 'q'), 11, 6},  // from column 1 a long item just wraps
      {2, "", 10, 2},                    // nothing to write, nothing moves
  };
  for (const Case& c : cases) {
    console_.Locate(10, c.column);
    console_.WriteText(c.item, false);
    EXPECT_EQ(display().cursor_row, c.row_after) << "column " << c.column << " '" << c.item << "'";
    EXPECT_EQ(display().cursor_column, c.column_after) << "column " << c.column;
  }
}

TEST_F(ConsoleTest, LineEndOnTheBottomRowScrollsTheWindowAndRow25StaysPut) {
  FillRows();
  console_.SetColour(7, 1);
  // Row 24 is the bottom of the window that EnterTextMode sets, rows 1 to 24. Scrolling loses the
  // A row, and X moves from row 24 to row 23.
  console_.Locate(24, 10);
  console_.LineEnd();
  EXPECT_EQ(CharAt(1, 1), 'B');
  EXPECT_EQ(CharAt(23, 1), 'X');
  EXPECT_EQ(CharAt(24, 1), ' ');
  EXPECT_EQ(display().At(24, 1).attribute, 0x17);  // blank in the current colours
  EXPECT_EQ(CharAt(25, 1), 'Y');
  EXPECT_EQ(display().cursor_row, 24);
  EXPECT_EQ(display().cursor_column, 1);
}

TEST_F(ConsoleTest, LineEndOnRow25ScrollsTheWindowAndLandsOnItsBottomRow) {
  FillRows();
  console_.Locate(25, 3);
  // Row 25 lies outside the window, yet a line end there scrolls the window and not row 25 itself.
  console_.LineEnd();
  EXPECT_EQ(CharAt(1, 1), 'B');
  EXPECT_EQ(CharAt(24, 1), ' ');
  EXPECT_EQ(CharAt(25, 1), 'Y');
  EXPECT_EQ(display().cursor_row, 24);
}

TEST_F(ConsoleTest, AfterResetTextWindowRow25ScrollsWithTheRest) {
  FillRows();
  // The window now reaches row 25, so the Y row moves up to row 24 and the cursor can stay on row
  // 25.
  console_.ResetTextWindow();
  EXPECT_EQ(display().cursor_row, 1);
  console_.Locate(25, 1);
  console_.LineEnd();
  EXPECT_EQ(CharAt(24, 1), 'Y');
  EXPECT_EQ(CharAt(25, 1), ' ');
  EXPECT_EQ(display().cursor_row, 25);
}

TEST_F(ConsoleTest, ScrollingStaysInsideASmallWindow) {
  FillRows();
  console_.SetTextWindow(6, 18);
  console_.Locate(18, 1);
  console_.LineEnd();
  EXPECT_EQ(CharAt(5, 1), 'E');
  // The F row, at the top of the window, is the one lost; E above and S below the window keep
  // their places.
  EXPECT_EQ(CharAt(6, 1), 'G');
  EXPECT_EQ(CharAt(18, 1), ' ');
  EXPECT_EQ(CharAt(19, 1), 'S');
}

TEST_F(ConsoleTest, ClearScreenClearsTheWindowAndRow25Only) {
  FillRows();
  console_.SetTextWindow(6, 18);
  console_.SetColour(0, 7);
  console_.ClearScreen();
  EXPECT_EQ(CharAt(5, 80), 'E');
  EXPECT_EQ(CharAt(6, 1), ' ');
  // Foreground 0 on background 7 gives 70h, so cleared cells take the current colours rather than
  // the default ones.
  EXPECT_EQ(display().At(12, 40).attribute, 0x70);
  EXPECT_EQ(CharAt(18, 80), ' ');
  EXPECT_EQ(CharAt(19, 1), 'S');
  EXPECT_EQ(CharAt(24, 1), 'X');
  EXPECT_EQ(CharAt(25, 1), ' ');
  EXPECT_EQ(display().cursor_row, 6);
  EXPECT_EQ(display().cursor_column, 1);
}

TEST_F(ConsoleTest, BlanksAndTheTwoCharacterField) {
  console_.Locate(2, 1);
  console_.WriteBlanks(85);
  // 80 blanks fill row 2 and five go into row 3, leaving column 6. A negative count then writes
  // nothing.
  EXPECT_EQ(display().cursor_column, 6);
  console_.WriteBlanks(-3);
  EXPECT_EQ(display().cursor_column, 6);
  console_.Locate(3, 19);
  console_.WriteIntField2(1.0f);
  console_.WriteIntField2(2.5f);  // halves to even
  EXPECT_EQ(RowText(display(), 3, 19, 4), " 1 2");
  // Two fields of two cells each take the cursor from column 19 to 23.
  EXPECT_EQ(display().cursor_column, 23);
}

TEST_F(ConsoleTest, EnterTextModeFromGraphicsClearsAndResetsTheWindow) {
  FillRows();
  console_.SetTextWindow(6, 18);
  console_.EnterTextMode();  // already text: only the window changes
  EXPECT_EQ(CharAt(1, 1), 'A');
  EXPECT_EQ(display().window_top, 1);
  EXPECT_EQ(display().window_bottom, 24);
  // Sets the mode directly, so that the next EnterTextMode sees a change from graphics and clears
  // the whole screen, row 25 included.
  console_.display().mode = ScreenMode::kGraphics;
  console_.Locate(10, 10);
  console_.EnterTextMode();
  EXPECT_EQ(CharAt(1, 1), ' ');
  EXPECT_EQ(CharAt(25, 80), ' ');
  EXPECT_EQ(display().cursor_row, 1);
  EXPECT_EQ(display().cursor_column, 1);
}

}  // namespace
}  // namespace slau
