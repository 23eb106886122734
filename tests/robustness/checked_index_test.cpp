// Every program-wide vector and matrix takes exactly the subscripts of its stated range; one
// outside it stops the process with a message naming the index, and so does a cell or pixel off
// the screen.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "approximation/run_data.h"
#include "console/display.h"
#include "platform/headless/headless_platform.h"
#include "shell/program.h"

namespace slau {
namespace {

struct Workspaces {
  HeadlessPlatform platform;
  Program program{platform};
  ApproximationRunData run = CreateRunData();
};

struct StatedRange {
  const char* name;
  long rows;     // subscripts 0..rows - 1
  long columns;  // 0 for a vector
  std::function<void(Workspaces&, long, long)> touch;
};

const StatedRange kStatedRanges[] = {
    {"CoefficientMatrix", 12, 13,
     [](Workspaces& w, long i, long j) { w.program.equations.CoefficientMatrix(i, j) = 1; }},
    {"RootVector", 12, 0,
     [](Workspaces& w, long i, long) { w.program.equations.RootVector(i) = 1; }},
    {"ColumnLabels", 13, 0,
     [](Workspaces& w, long i, long) { w.program.equations.ColumnLabels(i) = "X"; }},
    {"PointTable", 53, 3,
     [](Workspaces& w, long i, long j) { w.program.approximation.PointTable(i, j) = 1; }},
    {"TermVector", 8, 0,
     [](Workspaces& w, long i, long) { w.program.approximation.TermVector(i) = 1; }},
    {"DeviationFigures", 5, 0, [](Workspaces& w, long i, long) { w.run.DeviationFigures(i) = 1; }},
    {"ApproximationTexts", 8, 0,
     [](Workspaces& w, long i, long) { w.run.ApproximationTexts(i) += "x"; }},
    {"CoefficientLabels", 6, 0,
     [](Workspaces& w, long i, long) { w.run.CoefficientLabels(i) = "x"; }},
};

std::string OutsideMessage(long index, long size) {
  return "index " + std::to_string(index) + " outside 0\\.\\." + std::to_string(size - 1);
}

TEST(CheckedIndexTest, EveryStatedSubscriptIsThere) {
  Workspaces workspaces;
  for (const StatedRange& range : kStatedRanges) {
    for (long i = 0; i < range.rows; ++i) {
      for (long j = 0; j < std::max(range.columns, 1L); ++j) range.touch(workspaces, i, j);
    }
  }
}

TEST(CheckedIndexDeathTest, ASubscriptOutsideTheStatedRangeStopsTheProcess) {
  for (const StatedRange& range : kStatedRanges) {
    Workspaces workspaces;
    EXPECT_DEATH(range.touch(workspaces, range.rows, 0), OutsideMessage(range.rows, range.rows))
        << range.name;
    EXPECT_DEATH(range.touch(workspaces, -1, 0), OutsideMessage(-1, range.rows)) << range.name;
    if (range.columns > 0) {
      EXPECT_DEATH(range.touch(workspaces, 0, range.columns),
                   OutsideMessage(range.columns, range.columns))
          << range.name;
    }
  }
}

TEST(CheckedIndexDeathTest, ACellOrPixelOffTheScreenStopsTheProcess) {
  Display display;
  display.At(25, 80).character = 'x';
  display.Pixel(639, 199) = 15;
  EXPECT_DEATH(display.At(26, 1).character = 'x', "cell 26, 1 off the screen");
  EXPECT_DEATH(display.At(1, 81).character = 'x', "cell 1, 81 off the screen");
  EXPECT_DEATH(display.At(0, 80).character = 'x', "cell 0, 80 off the screen");
  EXPECT_DEATH(display.Pixel(640, 0) = 1, "pixel 640, 0 off the screen");
  EXPECT_DEATH(display.Pixel(0, -1) = 1, "pixel 0, -1 off the screen");
}

}  // namespace
}  // namespace slau
