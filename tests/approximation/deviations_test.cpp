/*
 * Checks the deviation figures of small fits, both as stored in the run data and as printed on
 * rows 21 and 22. A test sets points and options, then runs the fit, the figures and the display
 * in that order, because the later steps read the coefficients that the fit leaves in RootVector.
 * The last test stops after the fit to see what the block shows before any figure is computed.
 */
#include "approximation/deviations.h"

#include <gtest/gtest.h>

#include <cmath>

#include "approximation/fit_results.h"
#include "approximation/polynomial_fit.h"
#include "tests/approximation/approximation_fixture.h"

namespace slau {
namespace {

using testing::ApproximationFixture;

// The fit, the figures and the results as the program shows them after a fit.
void FitAndShow(ApproximationFixture& screen) {
  // An ASSERT inside the lambda leaves only the lambda: a failed fit is recorded and skips the two
  // calls after it, but the calling test goes on.
  ASSERT_TRUE(screen.Run([](Program& program, ApproximationRunData& run) {
    ASSERT_TRUE(FitPolynomial(program.console, program.approximation, program.equations, run));
    ComputeDeviations(program.approximation, program.equations.RootVector, run);
    ShowFitResults(program.console, program.approximation, program.equations.RootVector, run);
  }));
}

// The five figures as shown: maximum, root-sum-square absolute and relative, mean absolute and
// relative.
struct ShownFigures {
  std::string maximum, rss_absolute, rss_relative, mean_absolute, mean_relative;
};

// Only trailing blanks go; the leading one stays, which is why the expected texts begin with a
// blank.
std::string Trimmed(std::string text) {
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

ShownFigures Shown(const ApproximationFixture& screen) {
  // The values follow the field order of ShownFigures, not the screen order. Each length stops
  // before the next label: columns 11 to 26 on row 22, for example, end just before the one at 27.
  return {Trimmed(screen.Row(22, 11, 16)), Trimmed(screen.Row(21, 33, 15)),
          Trimmed(screen.Row(22, 33, 15)), Trimmed(screen.Row(21, 64, 17)),
          Trimmed(screen.Row(22, 64, 17))};
}

TEST(DeviationsTest, ConstantThroughThreePoints) {
  ApproximationFixture screen;
  screen.SetPoints({{0, 0}, {1, 1}, {2, 0}});
  screen.SetOptions(0, 0, "A");
  FitAndShow(screen);
  // A0 = 1/3 everywhere: deviations 1/3, 2/3, 1/3, relative 1, 2, 1.
  const ShownFigures figures = Shown(screen);
  EXPECT_EQ(figures.maximum, " .6666666");
  // The squares 1/9 + 4/9 + 1/9 add up to 2/3. The root is divided by the number of points, not
  // taken of the mean, which would give .4714045.
  EXPECT_EQ(figures.rss_absolute, " .2721655");   // √(2/3) / 3
  EXPECT_EQ(figures.mean_absolute, " .4444444");  // 4/9
  // A relative deviation is divided by the fitted value, 1/3 here, so the points with Y = 0 cause
  // no division by zero.
  EXPECT_EQ(figures.rss_relative, " .8164966");   // √6 / 3
  EXPECT_EQ(figures.mean_relative, " 1.333333");  // 4/3
  const auto& work = screen.work();
  EXPECT_EQ(work.XMin, 0);
  EXPECT_EQ(work.XMax, 2);
  EXPECT_EQ(work.YMin, 0);
  EXPECT_EQ(work.YMax, 1);
  // Column 0 of the table receives the fitted value of each point.
  for (int i = 1; i <= 3; ++i) EXPECT_EQ(work.PointTable(i, 0), 1.0f / 3) << i;
  EXPECT_EQ(screen.run().RelativeFiguresValid, 1);
}

TEST(DeviationsTest, DeviationBlockLayout) {
  ApproximationFixture screen;
  screen.SetPoints({{0, 0}, {1, 1}, {2, 0}});
  screen.SetOptions(0, 0, "A");
  FitAndShow(screen);
  EXPECT_EQ(screen.Row(21, 1, 32), " Отклонения:    ср.квадр. абс. -");
  EXPECT_EQ(screen.Row(21, 48, 16), "ср.арифм. абс. -");
  EXPECT_EQ(screen.Row(22, 1, 10), "   макс. -");
  EXPECT_EQ(screen.Row(22, 27, 6), "отн. -");
  EXPECT_EQ(screen.Row(22, 58, 6), "отн. -");
  EXPECT_TRUE(screen.RowHas(21, 2, 16, testing::kBrownOnCyan));
  EXPECT_TRUE(screen.RowHas(21, 17, 32, testing::kBlackOnCyan));
  // Columns 33 to 41 are the nine characters of " .2721655", its leading blank included.
  EXPECT_TRUE(screen.RowHas(21, 33, 41, testing::kBlueOnCyan));
  EXPECT_TRUE(screen.RowHas(22, 1, 10, testing::kBlackOnCyan));
  EXPECT_TRUE(screen.RowHas(22, 11, 19, testing::kBlueOnCyan));
}

TEST(DeviationsTest, StraightLineThroughItsPoints) {
  // The exact coefficients 1 and 2 meet every point.
  ApproximationFixture screen;
  screen.SetPoints({{0, 1}, {1, 3}, {2, 5}});
  screen.SetOptions(1, 0, "A");
  FitAndShow(screen);
  const auto& figures = screen.run().DeviationFigures;
  for (long k = 0; k <= 4; ++k) EXPECT_EQ(figures(k), 0) << "figure " << k;
  EXPECT_EQ(Shown(screen).maximum, " 0");
  EXPECT_EQ(screen.run().RelativeFiguresValid, 1);
}

TEST(DeviationsTest, AFittedZeroHidesBothRelativeFigures) {
  // A0 = 0 and a point at X = 0: the fitted value there is 0.
  ApproximationFixture screen;
  screen.SetPoints({{0, 1}, {1, 2}, {2, 4}});
  // With A0 held at zero the best line is Y = 2X (10 / 5). It gives 0, 2 and 4, so the absolute
  // deviations are 1, 0 and 0, but the first point has no relative one.
  screen.SetOptions(1, 1, "A");
  FitAndShow(screen);
  EXPECT_EQ(screen.run().RelativeFiguresValid, 0);
  const ShownFigures figures = Shown(screen);
  EXPECT_EQ(figures.rss_relative, " -");
  EXPECT_EQ(figures.mean_relative, " -");
  EXPECT_NE(figures.maximum, " -");
  EXPECT_NE(figures.rss_absolute, " -");
  EXPECT_NE(figures.mean_absolute, " -");
}

TEST(DeviationsTest, RangesStartAtPlusMinusOneE9) {
  ApproximationFixture screen;
  // Each X lies above 1E9 and each Y below -1E9, so XMin and YMax keep their starting values while
  // XMax and YMin move to the points.
  screen.SetPoints({{2e9f, -2e9f}, {3e9f, -3e9f}});
  screen.SetOptions(0, 0, "A");
  FitAndShow(screen);
  EXPECT_EQ(screen.work().XMin, 1e9f);
  EXPECT_EQ(screen.work().XMax, 3e9f);
  EXPECT_EQ(screen.work().YMax, -1e9f);
  EXPECT_EQ(screen.work().YMin, -3e9f);
}

TEST(DeviationsTest, WithoutPointsNoFigureIsShown) {
  ApproximationFixture screen;
  screen.SetPoints({});
  // Order 0 with A0 held at zero leaves no coefficient to solve for, and the fit must still
  // succeed.
  screen.SetOptions(0, 1, "A");
  FitAndShow(screen);
  const ShownFigures figures = Shown(screen);
  for (const std::string& shown : {figures.maximum, figures.rss_absolute, figures.rss_relative,
                                   figures.mean_absolute, figures.mean_relative}) {
    EXPECT_EQ(shown, " -");
  }
  // The stored figures are 0 although the screen shows dashes, and the ranges below stay inverted,
  // minimum above maximum.
  for (int k = 0; k < 5; ++k) EXPECT_EQ(screen.run().DeviationFigures(k), 0) << k;
  EXPECT_EQ(screen.work().XMin, 1e9f);
  EXPECT_EQ(screen.work().XMax, -1e9f);
  EXPECT_EQ(screen.work().YMin, 1e9f);
  EXPECT_EQ(screen.work().YMax, -1e9f);
}

TEST(DeviationsTest, FirstFitShowsZerosAndNoRelativeFigures) {
  // Before the figures are computed the block shows them as they stand at the start of a run.
  ApproximationFixture screen;
  screen.SetPoints({{0, 0}, {1, 1}, {2, 0}});
  screen.SetOptions(0, 0, "A");
  ASSERT_TRUE(screen.Run([](Program& program, ApproximationRunData& run) {
    ASSERT_TRUE(FitPolynomial(program.console, program.approximation, program.equations, run));
  }));
  // Neither ComputeDeviations nor ShowFitResults has run, so what is read here was drawn by
  // FitPolynomial itself.
  const ShownFigures figures = Shown(screen);
  EXPECT_EQ(figures.maximum, " 0");
  EXPECT_EQ(figures.rss_absolute, " 0");
  EXPECT_EQ(figures.mean_absolute, " 0");
  EXPECT_EQ(figures.rss_relative, " -");
  EXPECT_EQ(figures.mean_relative, " -");
}

}  // namespace
}  // namespace slau
