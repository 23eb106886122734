/*
 * Checks points, boxes, lines, circles and drawing strings by reading back the pixels they leave
 * on a console that runs on the headless platform. Each test starts on the graphics screen and
 * enters graphics mode again whenever it needs an empty one. Lines and drawing strings are
 * compared as whole sets of non-zero pixels, so a stray pixel fails just as a missing one does.
 * Colour is checked separately by counting, and the current point is read from the console's
 * graphics state, which successive drawing calls share.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <set>
#include <utility>
#include <vector>

#include "console/graphics/draw_string.h"
#include "console/graphics/drawing.h"
#include "console/runtime_error.h"
#include "console/text/console.h"
#include "platform/headless/headless_platform.h"
#include "tests/support/graphics_text.h"

namespace slau {
namespace {

using testing::CountPixels;
using Pixels = std::set<std::pair<int, int>>;

class DrawingTest : public ::testing::Test {
 protected:
  void SetUp() override { console_.EnterGraphicsMode(); }

  const Display& display() const { return console_.display(); }
  // Every pixel that holds a colour other than 0.
  Pixels SetPixels() const {
    Pixels set;
    for (int y = 0; y < kGraphicsHeight; ++y) {
      for (int x = 0; x < kGraphicsWidth; ++x) {
        if (display().Pixel(x, y) != 0) set.insert({x, y});
      }
    }
    return set;
  }
  // Both ends are included, as they are in the drawn lines: Row(20, 10, 15) holds six pixels. The
  // ends must be given in ascending order, or the set is empty.
  static Pixels Row(int y, int x1, int x2) {
    Pixels row;
    for (int x = x1; x <= x2; ++x) row.insert({x, y});
    return row;
  }
  static Pixels Column(int x, int y1, int y2) {
    Pixels column;
    for (int y = y1; y <= y2; ++y) column.insert({x, y});
    return column;
  }
  // The pair is of longs, so expected values are written with an L suffix to get the same pair
  // type.
  std::pair<long, long> CurrentPoint() const {
    return {console_.graphics().current_x, console_.graphics().current_y};
  }

  HeadlessPlatform platform_;
  // Declared after platform_ because members are built in declaration order and this one is
  // constructed from it.
  Console console_{platform_};
};

TEST_F(DrawingTest, EnteringTheGraphicsScreenClearsItAndResetsItsState) {
  // These three calls move the background, the cursor and the drawing colour off their defaults,
  // so that the checks below can tell a reset from a state that was never touched.
  console_.SetColour(4, 3);
  console_.Locate(10, 10);
  SetPoint(console_, 5, 5, 9);
  console_.EnterGraphicsMode();
  EXPECT_EQ(CountPixels(display(), 0), kGraphicsWidth * kGraphicsHeight);
  EXPECT_EQ(display().background_colour, 0);
  EXPECT_EQ(console_.graphics().drawing_colour, 15);
  EXPECT_EQ(display().cursor_row, 1);
  EXPECT_EQ(display().cursor_column, 1);
  EXPECT_EQ(display().window_top, 1);
  EXPECT_EQ(display().window_bottom, 24);
  // The text foreground has no field checked here, so it is read from the colour of a written
  // character.
  console_.WriteText("A", false);
  EXPECT_EQ(testing::GraphicsCellColour(display(), 1, 1), 15);
}

TEST_F(DrawingTest, FillBoxColoursEveryPixelOfTheBoxBoundsIncluded) {
  FillBox(console_, 100, 12, 550, 172, 7);
  // The bounds count: 550 - 100 + 1 = 451 columns and 172 - 12 + 1 = 161 rows. The same count over
  // the whole screen and over the box alone shows that nothing was painted outside it.
  EXPECT_EQ(CountPixels(display(), 7), 451 * 161);
  EXPECT_EQ(CountPixels(display(), 7, 100, 12, 550, 172), 451 * 161);
  EXPECT_EQ(CurrentPoint(), std::make_pair(550L, 172L));
  EXPECT_EQ(console_.graphics().drawing_colour, 7);
  // Corners given the other way round, and a box partly off the screen.
  console_.EnterGraphicsMode();
  FillBox(console_, 5, 5, -20, -30, 2);
  // Of x -20..5 and y -30..5 only 0..5 by 0..5 is on the screen. The current point still becomes
  // the second corner as given, neither clipped nor swapped.
  EXPECT_EQ(CountPixels(display(), 2), 6 * 6);
  EXPECT_EQ(CurrentPoint(), std::make_pair(-20L, -30L));
}

TEST_F(DrawingTest, LinesAreDrawnOnlyWhereTheyCrossTheScreen) {
  struct Case {
    const char* what;
    double x1, y1, x2, y2;
    Pixels expected;
  };
  Pixels diagonal;
  for (int i = 0; i <= 100; ++i) diagonal.insert({i, i});
  const std::vector<Case> cases = {
      {"inside, both ends included", 10, 20, 15, 20, Row(20, 10, 15)},
      {"one pixel", 7, 7, 7, 7, {{7, 7}}},
      {"vertical", 3, 199, 3, 190, Column(3, 190, 199)},
      {"from off the left edge", -10, 5, 10, 5, Row(5, 0, 10)},
      {"past the right edge", 630, 100, 650, 100, Row(100, 630, 639)},
      {"diagonal from off the corner", -100, -100, 100, 100, diagonal},
      {"wholly off the screen", -5, -5, -1, -20, {}},
      {"below the screen", 10, 200, 600, 250, {}},
      {"ends far beyond 16 bits", -1e12, 50, 1e12, 50, Row(50, 0, 639)},
      {"far beyond, steep", 320, -3e9, 320, 3e9, Column(320, 0, 199)},
      {"rounded halves to even", 2.5, 3.5, 4.5, 3.5, Row(4, 2, 4)},
  };
  for (const Case& c : cases) {
    console_.EnterGraphicsMode();
    DrawLine(console_, c.x1, c.y1, c.x2, c.y2, 12);
    // The set settles the shape whatever the colour; the count on the next line then settles that
    // each of those pixels has colour 12.
    EXPECT_EQ(SetPixels(), c.expected) << c.what;
    EXPECT_EQ(CountPixels(display(), 12), static_cast<int>(c.expected.size())) << c.what;
  }
}

TEST_F(DrawingTest, ALineIsTheSameFromEitherEndAndEndsAtItsSecondPoint) {
  DrawLine(console_, 10, 10, 37, 22, 5);
  const Pixels forward = SetPixels();
  EXPECT_EQ(CurrentPoint(), std::make_pair(37L, 22L));
  console_.EnterGraphicsMode();
  DrawLine(console_, 37, 22, 10, 10, 5);
  EXPECT_EQ(SetPixels(), forward);
  // The line spans 27 columns but only 12 rows, so it advances one column per pixel and y repeats
  // on some of them.
  EXPECT_EQ(forward.size(), 28u);  // one pixel for each of x = 10..37
  EXPECT_TRUE(forward.count({10, 10}) && forward.count({37, 22}));
  // Every pixel lies within half a pixel of the exact line.
  for (const auto& [x, y] : forward) {
    // The exact line rises 12 rows over 27 columns from (10, 10). At x = 19 it is at y = 14, so
    // the pixel there must be in row 14.
    EXPECT_LE(std::abs(y - (10 + (x - 10) * 12.0 / 27.0)), 0.5) << x;
  }
}

TEST_F(DrawingTest, SetPointSetsOnePixelAndTheCurrentPoint) {
  SetPoint(console_, 100, 12, 8);
  EXPECT_EQ(SetPixels(), Pixels({{100, 12}}));
  EXPECT_EQ(display().Pixel(100, 12), 8);
  SetPoint(console_, 700.4, -3, 8);  // off the screen: only the current point moves
  EXPECT_EQ(SetPixels(), Pixels({{100, 12}}));
  // The coordinate is rounded before it is stored, 700.4 to 700, but it is not limited to the
  // screen.
  EXPECT_EQ(CurrentPoint(), std::make_pair(700L, -3L));
}

TEST_F(DrawingTest, DrawingStringsMoveFromTheCurrentPointInTheDrawingColour) {
  SetPoint(console_, 100, 12, 8);
  console_.SetColour(4);  // the foreground is not the drawing colour
  RunDrawString(console_, "NL5");
  // N draws the move and then returns to the start: five pixels left of x = 100, plus the start
  // itself, and the point is still (100, 12).
  EXPECT_EQ(SetPixels(), Row(12, 95, 100));
  EXPECT_EQ(CurrentPoint(), std::make_pair(100L, 12L));
  RunDrawString(console_, "D16");
  Pixels expected = Row(12, 95, 100);
  // The row and the column share (100, 12), which the set keeps once: 6 + 17 - 1 = 22 pixels. The
  // count of colour 8 below relies on that.
  expected.merge(Column(100, 12, 28));
  EXPECT_EQ(SetPixels(), expected);
  EXPECT_EQ(CurrentPoint(), std::make_pair(100L, 28L));
  EXPECT_EQ(CountPixels(display(), 8), static_cast<int>(expected.size()));

  console_.EnterGraphicsMode();
  SetPoint(console_, 550, 172, 8);
  // Without N each move starts where the last one ended: 172 - 160 = 12, then 550 - 450 = 100.
  RunDrawString(console_, "U160 L450");
  expected = Column(550, 12, 172);
  expected.merge(Row(12, 100, 550));
  EXPECT_EQ(SetPixels(), expected);
  EXPECT_EQ(CurrentPoint(), std::make_pair(100L, 12L));
}

TEST_F(DrawingTest, TheNoMovePrefixAppliesToTheNextMoveOnlyAndBlanksAreSkipped) {
  SetPoint(console_, 200, 100, 3);
  RunDrawString(console_, " NL5");
  EXPECT_EQ(CurrentPoint(), std::make_pair(200L, 100L));
  // The first ND3 draws down and comes back to x = 200, R45 really moves to x = 245, and the
  // second ND3 again leaves the point in place. Had the prefix lasted, R45 would have returned to
  // 200.
  RunDrawString(console_, "ND3R45 ND3");
  EXPECT_EQ(CurrentPoint(), std::make_pair(245L, 100L));
  Pixels expected = Row(100, 195, 245);
  expected.merge(Column(200, 100, 103));
  expected.merge(Column(245, 100, 103));
  EXPECT_EQ(SetPixels(), expected);
}

TEST_F(DrawingTest, EllipseHasTheHorizontalRadiusAndTheFlattenedVerticalOne) {
  struct Case {
    double r;
    int rx, ry;  // r, and r * 107 / 256 rounded
  };
  // The vertical radii come from 3 * 107 / 256 = 1.25, 10 * 107 / 256 = 4.18 and 100 * 107 / 256 =
  // 41.8, rounded to 1, 4 and 42.
  for (const Case c : {Case{3, 3, 1}, Case{10, 10, 4}, Case{100, 100, 42}}) {
    console_.EnterGraphicsMode();
    DrawCircle(console_, 320, 100, c.r, 4);
    const Pixels set = SetPixels();
    for (const auto& [x, y] : set) {
      EXPECT_LE(std::abs(x - 320), c.rx) << c.r;
      EXPECT_LE(std::abs(y - 100), c.ry) << c.r;
    }
    // The bounds above would also hold for a smaller ellipse; requiring the four extreme pixels
    // fixes both radii exactly.
    for (const std::pair<int, int>& extreme :
         {std::pair{320 - c.rx, 100}, {320 + c.rx, 100}, {320, 100 - c.ry}, {320, 100 + c.ry}}) {
      EXPECT_TRUE(set.count(extreme)) << c.r << ": " << extreme.first << "," << extreme.second;
    }
    EXPECT_EQ(display().Pixel(320, 100), 0) << c.r;
    // Closed: colour 0 spreading from the centre to its four neighbours never leaves the box.
    std::vector<std::pair<int, int>> todo{{320, 100}};
    Pixels inside;
    while (!todo.empty()) {
      const auto [x, y] = todo.back();
      todo.pop_back();
      // A painted pixel stops the spread, and one already in the set is not expanded twice, which
      // is what makes the loop end.
      if (display().Pixel(x, y) != 0 || !inside.insert({x, y}).second) continue;
      // This stands before the neighbours are queued, so a leak through the outline fails at the
      // edge of the box and the search doesn't run on across the screen.
      ASSERT_TRUE(std::abs(x - 320) < c.rx && std::abs(y - 100) < c.ry) << c.r;
      todo.insert(todo.end(), {{x + 1, y}, {x - 1, y}, {x, y + 1}, {x, y - 1}});
    }
  }
  EXPECT_EQ(console_.graphics().drawing_colour, 4);
}

TEST_F(DrawingTest, EllipsesOffTheScreenAreClipped) {
  DrawCircle(console_, 0, 0, 10, 4);
  for (const auto& [x, y] : SetPixels()) EXPECT_TRUE(x <= 10 && y <= 4);
  EXPECT_TRUE(SetPixels().count({10, 0}));
  console_.EnterGraphicsMode();
  // The centre lies beyond the range of a 32-bit integer, and with radius 3 nothing may reach the
  // screen.
  DrawCircle(console_, -4e9, 5e9, 3, 4);
  EXPECT_TRUE(SetPixels().empty());
}

TEST_F(DrawingTest, DrawingNeedsTheGraphicsScreenAndAColourNumber) {
  // Fails both when nothing is raised and when the message differs; `what` names the call in the
  // output.
  const auto expect_illegal = [](const std::function<void()>& call, const char* what) {
    try {
      call();
      ADD_FAILURE() << what << " did not raise";
    } catch (const RuntimeError& error) {
      EXPECT_EQ(error.message, "Illegal function call") << what;
    }
  };
  // 16 and -1 lie just outside the colour numbers 0 to 15.
  expect_illegal([&] { SetPoint(console_, 1, 1, 16); }, "colour 16");
  expect_illegal([&] { FillBox(console_, 1, 1, 2, 2, -1); }, "colour -1");
  expect_illegal([&] { RunDrawString(console_, "X5"); }, "unknown command");
  // Comes after the checks above because from here on the console is on the text screen, where
  // drawing itself is illegal.
  console_.EnterTextMode();
  expect_illegal([&] { DrawLine(console_, 1, 1, 2, 2, 1); }, "line on the text screen");
  expect_illegal([&] { RunDrawString(console_, "R5"); }, "drawing string on the text screen");
}

}  // namespace
}  // namespace slau
