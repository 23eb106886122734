// The graph of the points and the polynomial on the graphics screen, and its saved pictures.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>

#include "approximation/deviations.h"
#include "approximation/graph.h"
#include "approximation/polynomial_fit.h"
#include "console/runtime_error.h"
#include "tests/approximation/approximation_fixture.h"
#include "tests/support/graphics_text.h"
#include "tests/support/session.h"
#include "tests/support/temporary_directory.h"

namespace slau {
namespace {

using testing::ApproximationFixture;
using testing::CountPixels;
using testing::GraphicsCellColour;
using testing::GraphicsRowText;

constexpr int kBlue = 1, kCyan = 3, kRed = 4, kBrown = 6, kLightGrey = 7, kDarkGrey = 8;

void Fit(ApproximationFixture& screen) {
  ASSERT_TRUE(screen.Run([](Program& program, ApproximationRunData& run) {
    ASSERT_TRUE(FitPolynomial(program.console, program.approximation, program.equations, run));
    ComputeDeviations(program.approximation, program.equations.RootVector, run);
  }));
}

// (0, 0) and (10, 100) fitted by a straight line; keys for the graphs to come.
std::unique_ptr<ApproximationFixture> StraightLine(std::string_view keys) {
  auto screen = std::make_unique<ApproximationFixture>(keys);
  screen->SetPoints({{0, 0}, {10, 100}});
  screen->SetOptions(1, 0, "A");
  Fit(*screen);
  return screen;
}

bool Graph(ApproximationFixture& screen) {
  return screen.Run([](Program& program, ApproximationRunData&) {
    ShowGraph(program.console, program.approximation, program.equations.RootVector,
              program.pictures);
  });
}

std::string FileBytes(const std::string& name) {
  std::ifstream file(name, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// The colour number of pixel (x, y) of a strip's plane rows (x 0..639, row 0..65).
int StripPixel(const std::string& planes, std::size_t start, int x, int row) {
  int colour = 0;
  for (int plane = 0; plane < 4; ++plane) {
    if (static_cast<unsigned char>(planes[start + row * 320 + plane * 80 + x / 8]) &
        (0x80 >> (x % 8))) {
      colour |= 1 << plane;
    }
  }
  return colour;
}

// The saved picture is the screen as it was before the closing prompt was written on row 24
// from column 50: there it holds colour 0.
void ExpectSavedPictureIsTheScreenWithoutThePrompt(ApproximationFixture& screen) {
  const Display& display = screen.display();
  const auto expected = [&](int x, int y) {
    const bool under_prompt = y >= 184 && y <= 191 && x >= 49 * 8 && x < 78 * 8;
    return under_prompt ? 0 : display.Pixel(x, y);
  };
  for (const auto& [name, top] : {std::pair{"EKR1", 132}, {"EKR2", 66}}) {
    const std::string file = FileBytes(name);
    ASSERT_EQ(file.size(), 21407u) << name;
    for (int row = 0; row < 66; ++row) {
      for (int x = 0; x < 640; ++x) {
        ASSERT_EQ(StripPixel(file, 7, x, row), expected(x, top + row))
            << name << " " << x << "," << top + row;
      }
    }
  }
  const std::string top(reinterpret_cast<const char*>(screen.program().pictures.ImageBuffer.data()),
                        21124);
  EXPECT_EQ(top.substr(0, 4), std::string("\x80\x02\x42\x00", 4));
  for (int row = 0; row < 66; ++row) {
    for (int x = 0; x < 640; ++x) ASSERT_EQ(StripPixel(top, 4, x, row), expected(x, row));
  }
}

// The four outermost pixels of a marker of radius 3 (vertical radius 1) are red.
void ExpectMarker(const Display& display, int x, int y) {
  for (const auto& [px, py] : {std::pair{x - 3, y}, {x + 3, y}, {x, y - 1}, {x, y + 1}}) {
    EXPECT_EQ(display.Pixel(px, py), kRed) << "marker at " << x << "," << y;
  }
}

class GraphTest : public ::testing::Test {
 protected:
  testing::TemporaryDirectory directory_;
};

TEST_F(GraphTest, TheFrameWithItsTicksLettersAndScale) {
  auto screen = StraightLine("");
  EXPECT_FALSE(Graph(*screen));  // waiting at the closing prompt
  const Display& display = screen->display();
  ASSERT_EQ(display.mode, ScreenMode::kGraphics);
  EXPECT_EQ(display.background_colour, kCyan);

  // The box: light grey inside, dark grey edges.
  for (int x = 100; x <= 550; ++x) {
    ASSERT_EQ(display.Pixel(x, 12), kDarkGrey) << x;
    ASSERT_EQ(display.Pixel(x, 172), kDarkGrey) << x;
  }
  for (int y = 12; y <= 172; ++y) {
    ASSERT_EQ(display.Pixel(100, y), kDarkGrey) << y;
    ASSERT_EQ(display.Pixel(550, y), kDarkGrey) << y;
  }
  EXPECT_EQ(display.Pixel(300, 150), kLightGrey);
  EXPECT_EQ(display.Pixel(101, 13), kLightGrey);
  EXPECT_EQ(display.Pixel(549, 171), kLightGrey);
  // Eleven ticks on each axis, and nothing between them. The labels' last dots, written later
  // into the opaque cells of column 12 (x 88..95), take the first pixel of the top and bottom
  // ticks.
  EXPECT_EQ(CountPixels(display, kDarkGrey, 95, 0, 99, 199), 11 * 5 - 2);
  EXPECT_EQ(CountPixels(display, kDarkGrey, 0, 173, 639, 175), 11 * 3);
  for (int tick = 0; tick <= 10; ++tick) {
    const int y = 12 + 16 * tick;
    EXPECT_EQ(CountPixels(display, kDarkGrey, 96, y, 99, y), 4) << tick;
    EXPECT_EQ(display.Pixel(95, y), tick == 0 || tick == 10 ? 0 : kDarkGrey) << tick;
    EXPECT_EQ(CountPixels(display, kDarkGrey, 100 + 45 * tick, 173, 100 + 45 * tick, 175), 3);
  }

  EXPECT_EQ(GraphicsRowText(display, 7, 9, 1), "Y");
  EXPECT_EQ(GraphicsCellColour(display, 7, 9), kRed);
  EXPECT_EQ(GraphicsRowText(display, 23, 43, 1), "X");
  EXPECT_EQ(GraphicsCellColour(display, 23, 43), kRed);

  // The ranges at the corners, in red: no question was asked.
  EXPECT_EQ(GraphicsRowText(display, 2, 1, 12), " 105 .......");
  EXPECT_EQ(GraphicsRowText(display, 22, 1, 12), "-5 .........");
  EXPECT_EQ(GraphicsRowText(display, 23, 12, 4), "-.5 ");
  EXPECT_EQ(GraphicsRowText(display, 23, 67, 6), " 10.5 ");
  for (const auto& [row, column] : {std::pair{2, 2}, {2, 12}, {22, 1}, {23, 12}, {23, 68}}) {
    EXPECT_EQ(GraphicsCellColour(display, row, column), kRed) << row << "," << column;
  }
  EXPECT_EQ(CountPixels(display, kBrown, 0, 32, 639, 39), 0);  // no question
  EXPECT_EQ(CountPixels(display, kBlue, 0, 32, 639, 39), 0);

  EXPECT_EQ(GraphicsRowText(display, 24, 50, 29), "Press any key to continiue...");
  EXPECT_EQ(GraphicsCellColour(display, 24, 50), kBrown);

  const ApproximationWorkspace& work = screen->work();
  EXPECT_EQ(work.XSpan, 10);
  EXPECT_EQ(work.XWidth, 11);
  EXPECT_EQ(work.YHeight, 110);
  EXPECT_EQ(work.XLeft, -0.5f);
  EXPECT_EQ(work.YBottom, -5);
  EXPECT_EQ(work.GraphSaved, 1);
}

TEST_F(GraphTest, PointsInRedOverTheDarkGreyCurve) {
  auto screen = StraightLine("");
  EXPECT_FALSE(Graph(*screen));
  const Display& display = screen->display();
  ExpectMarker(display, 120, 165);  // the point (0, 0)
  ExpectMarker(display, 530, 19);   // the point (10, 100)
  // The curve joins 101 values x = 0, 0.1, .., 10; x = 5 maps to (325, 92) exactly.
  EXPECT_EQ(display.Pixel(325, 92), kDarkGrey);
  EXPECT_EQ(display.Pixel(325, 93), kLightGrey);
  // Where the first segment crosses the first marker's outline, the marker drawn again wins.
  EXPECT_EQ(display.Pixel(122, 164), kRed);
  EXPECT_EQ(display.Pixel(124, 163), kDarkGrey);
  ExpectSavedPictureIsTheScreenWithoutThePrompt(*screen);
}

TEST_F(GraphTest, ALaterGraphAsksAndIgnoresOtherKeys) {
  auto screen = StraightLine("x{Esc}{Enter}{Up}Q");
  EXPECT_TRUE(Graph(*screen));
  EXPECT_EQ(screen->display().mode, ScreenMode::kText);
  EXPECT_FALSE(Graph(*screen));
  const Display& display = screen->display();
  EXPECT_EQ(GraphicsRowText(display, 5, 22, 39), " График - новый или предыдущий (N/P) ? ");
  EXPECT_EQ(GraphicsCellColour(display, 5, 23), kBrown);
  EXPECT_EQ(GraphicsCellColour(display, 5, 31), 0);  // the blank after the dash
  EXPECT_EQ(GraphicsCellColour(display, 5, 32), kBlue);
  EXPECT_EQ(GraphicsCellColour(display, 5, 59), kBlue);
  EXPECT_EQ(GraphicsRowText(display, 2, 1, 11), "           ");  // no labels yet
}

TEST_F(GraphTest, NDrawsANewGraphWithBlueLabels) {
  auto screen = StraightLine("xn");
  EXPECT_TRUE(Graph(*screen));
  EXPECT_FALSE(Graph(*screen));
  const Display& display = screen->display();
  // The question is gone under a light grey box; the curve and the box are there.
  EXPECT_EQ(CountPixels(display, kBrown, 0, 28, 639, 45), 0);
  EXPECT_EQ(CountPixels(display, kBlue, 0, 28, 639, 45), 0);
  EXPECT_EQ(CountPixels(display, kLightGrey, 120, 28, 530, 45) +
                CountPixels(display, kDarkGrey, 120, 28, 530, 45),
            411 * 18);
  EXPECT_EQ(GraphicsRowText(display, 2, 1, 12), " 105 .......");
  EXPECT_EQ(GraphicsRowText(display, 23, 67, 6), " 10.5 ");
  for (const auto& [row, column] : {std::pair{2, 2}, {2, 12}, {22, 1}, {23, 12}, {23, 68}}) {
    EXPECT_EQ(GraphicsCellColour(display, row, column), kBlue) << row << "," << column;
  }
  EXPECT_EQ(GraphicsCellColour(display, 7, 9), kRed);  // the letters stay red
  EXPECT_EQ(display.Pixel(325, 92), kDarkGrey);
  ExpectMarker(display, 530, 19);
  ExpectSavedPictureIsTheScreenWithoutThePrompt(*screen);
}

TEST_F(GraphTest, PDrawsTheNewFitOverThePreviousPictureAndSavesBoth) {
  auto screen = StraightLine("xp");
  EXPECT_TRUE(Graph(*screen));
  screen->work().PointTable(2, 2) = 50;  // the new fit: Y = 5X
  Fit(*screen);
  EXPECT_FALSE(Graph(*screen));
  const Display& display = screen->display();
  EXPECT_EQ(display.background_colour, kCyan);
  // The previous picture: its red labels on the old scale, its dark grey curve and markers.
  EXPECT_EQ(GraphicsRowText(display, 2, 1, 12), " 105 .......");
  EXPECT_EQ(GraphicsCellColour(display, 2, 2), kRed);
  EXPECT_EQ(display.Pixel(325, 92), kDarkGrey);
  ExpectMarker(display, 530, 19);
  // The question was cleared away; the new points in red and the new curve in blue over it.
  EXPECT_EQ(CountPixels(display, kBrown, 0, 28, 639, 45), 0);
  ExpectMarker(display, 120, 165);
  ExpectMarker(display, 530, 92);             // (10, 50) on the old scale
  EXPECT_EQ(display.Pixel(325, 128), kBlue);  // x = 5, Y = 25
  EXPECT_EQ(screen->work().XLeft, -0.5f);     // the frame values of the last new graph
  EXPECT_EQ(screen->work().YHeight, 110);
  ExpectSavedPictureIsTheScreenWithoutThePrompt(*screen);
}

TEST_F(GraphTest, PWithoutThePictureFilesEndsWithFileNotFound) {
  auto screen = StraightLine("xp");
  EXPECT_TRUE(Graph(*screen));
  std::filesystem::remove("EKR2");
  try {
    Graph(*screen);
    ADD_FAILURE() << "the graph did not fail";
  } catch (const RuntimeError& error) {
    EXPECT_EQ(error.message, "File not found");
  }
}

TEST_F(GraphTest, ASinglePointLiesMidBoxWithARangeOfOneAroundIt) {
  ApproximationFixture screen;
  screen.SetPoints({{5, 7}});
  screen.SetOptions(0, 0, "A");
  Fit(screen);
  EXPECT_FALSE(Graph(screen));
  const Display& display = screen.display();
  ExpectMarker(display, 325, 92);
  EXPECT_EQ(display.Pixel(325, 92), kDarkGrey);  // the curve: one X, one value
  EXPECT_EQ(GraphicsRowText(display, 2, 1, 12), " 7.55 ......");
  EXPECT_EQ(GraphicsRowText(display, 22, 1, 12), " 6.45 ......");
  EXPECT_EQ(GraphicsRowText(display, 23, 12, 6), " 4.45 ");
  EXPECT_EQ(GraphicsRowText(display, 23, 67, 6), " 5.55 ");
  EXPECT_EQ(screen.work().XSpan, 0);
}

TEST_F(GraphTest, ACurveFarOffTheScreenIsClipped) {
  auto screen = StraightLine("");
  screen->program().equations.RootVector(2) = 1e20f;  // Y = 1E20 X between the same points
  EXPECT_FALSE(Graph(*screen));
  const Display& display = screen->display();
  // The first segment climbs from (120, 165) to far above the screen: straight up to row 0.
  for (int y = 0; y <= 163; ++y) {
    ASSERT_TRUE(display.Pixel(120, y) == kDarkGrey || display.Pixel(120, y) == kRed) << y;
  }
  EXPECT_EQ(display.Pixel(300, 150), kLightGrey);
  EXPECT_EQ(CountPixels(display, kDarkGrey, 0, 176, 639, 199), 0);
}

TEST_F(GraphTest, TheResultsMenuItemDrawsTheGraph) {
  const auto result = testing::RunSession(
      "{Down}{Enter}0{Enter}0{Enter}10{Enter}100{End}n1{Enter}yNyay{Left}{Enter}");
  EXPECT_EQ(result.status, 0);
  ASSERT_EQ(result.display.mode, ScreenMode::kGraphics);
  EXPECT_EQ(GraphicsRowText(result.display, 2, 1, 12), " 105 .......");
  EXPECT_EQ(FileBytes("EKR1").size(), 21407u);
  EXPECT_EQ(FileBytes("EKR2").size(), 21407u);
}

}  // namespace
}  // namespace slau
