// Every program-wide vector and matrix takes exactly its subscripts (CoefficientMatrix 0..11 by
// 0..12, RootVector 0..11, PointTable 0..52 by 0..2, ...), each an element of its own; one
// outside them stops the process with a message naming the index, and so does a cell or pixel
// off the screen.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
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

// A vector or matrix with the subscripts it takes, and how to store a number at a subscript and
// read it back (texts hold the number's digits).
struct SubscriptRange {
  const char* name;
  long rows;     // subscripts 0..rows - 1
  long columns;  // 0 for a vector
  std::function<void(Workspaces&, long, long, int)> store;
  std::function<int(Workspaces&, long, long)> load;
};

const SubscriptRange kSubscriptRanges[] = {
    {"CoefficientMatrix", 12, 13,
     [](Workspaces& w, long i, long j, int v) { w.program.equations.CoefficientMatrix(i, j) = v; },
     [](Workspaces& w, long i, long j) {
       return static_cast<int>(w.program.equations.CoefficientMatrix(i, j).ToSingle());
     }},
    {"RootVector", 12, 0,
     [](Workspaces& w, long i, long, int v) { w.program.equations.RootVector(i) = v; },
     [](Workspaces& w, long i, long) {
       return static_cast<int>(w.program.equations.RootVector(i));
     }},
    {"ColumnLabels", 13, 0,
     [](Workspaces& w, long i, long, int v) {
       w.program.equations.ColumnLabels(i) = std::to_string(v);
     },
     [](Workspaces& w, long i, long) { return std::stoi(w.program.equations.ColumnLabels(i)); }},
    {"PointTable", 53, 3,
     [](Workspaces& w, long i, long j, int v) { w.program.approximation.PointTable(i, j) = v; },
     [](Workspaces& w, long i, long j) {
       return static_cast<int>(w.program.approximation.PointTable(i, j));
     }},
    {"TermVector", 8, 0,
     [](Workspaces& w, long i, long, int v) { w.program.approximation.TermVector(i) = v; },
     [](Workspaces& w, long i, long) {
       return static_cast<int>(w.program.approximation.TermVector(i));
     }},
    {"DeviationFigures", 5, 0,
     [](Workspaces& w, long i, long, int v) { w.run.DeviationFigures(i) = v; },
     [](Workspaces& w, long i, long) { return static_cast<int>(w.run.DeviationFigures(i)); }},
    {"ApproximationTexts", 8, 0,
     [](Workspaces& w, long i, long, int v) { w.run.ApproximationTexts(i) = std::to_string(v); },
     [](Workspaces& w, long i, long) { return std::stoi(w.run.ApproximationTexts(i)); }},
    {"CoefficientLabels", 6, 0,
     [](Workspaces& w, long i, long, int v) { w.run.CoefficientLabels(i) = std::to_string(v); },
     [](Workspaces& w, long i, long) { return std::stoi(w.run.CoefficientLabels(i)); }},
};

std::string OutsideMessage(long index, long size) {
  return "index " + std::to_string(index) + " outside 0\\.\\." + std::to_string(size - 1);
}

TEST(CheckedIndexTest, EverySubscriptInRangeHoldsAnElementOfItsOwn) {
  // Each subscript gets its own number; read back after all were stored, none was overwritten
  // by another subscript's.
  for (const SubscriptRange& range : kSubscriptRanges) {
    SCOPED_TRACE(range.name);
    auto workspaces = std::make_unique<Workspaces>();
    const long columns = std::max(range.columns, 1L);
    for (long i = 0; i < range.rows; ++i) {
      for (long j = 0; j < columns; ++j)
        range.store(*workspaces, i, j, static_cast<int>(100 * i + j));
    }
    for (long i = 0; i < range.rows; ++i) {
      for (long j = 0; j < columns; ++j) {
        EXPECT_EQ(range.load(*workspaces, i, j), 100 * i + j) << i << "," << j;
      }
    }
  }
}

TEST(CheckedIndexDeathTest, ASubscriptOutsideItsRangeStopsTheProcess) {
  for (const SubscriptRange& range : kSubscriptRanges) {
    Workspaces workspaces;
    EXPECT_DEATH(range.store(workspaces, range.rows, 0, 0), OutsideMessage(range.rows, range.rows))
        << range.name;
    EXPECT_DEATH(range.store(workspaces, -1, 0, 0), OutsideMessage(-1, range.rows)) << range.name;
    if (range.columns > 0) {
      EXPECT_DEATH(range.store(workspaces, 0, range.columns, 0),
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
