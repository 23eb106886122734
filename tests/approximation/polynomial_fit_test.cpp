/*
 * Fits polynomials through FitPolynomial and checks the coefficients, the solved system and the
 * text left on the screen. A test puts points and options into an ApproximationFixture, calls Fit,
 * then reads the program's equations, where the coefficients start at RootVector(1), and the
 * screen rows. With the A0-zero option off, RootVector(1) is the constant term; with it on, that
 * slot belongs to x. FittedValue evaluates the polynomial from the same RootVector, so it depends
 * on the options that are still in the workspace.
 */
#include "approximation/polynomial_fit.h"

#include <gtest/gtest.h>

#include "tests/approximation/approximation_fixture.h"

namespace slau {
namespace {

using testing::ApproximationFixture;

// The result travels out of the callback through a captured local. False means the points were
// refused before solving; true does not promise that the system had a solution.
bool Fit(ApproximationFixture& screen) {
  bool fitted = false;
  screen.Run([&](Program& program, ApproximationRunData& run) {
    fitted = FitPolynomial(program.console, program.approximation, program.equations, run);
  });
  return fitted;
}

TEST(FitPolynomialTest, StraightLineThroughThreePoints) {
  ApproximationFixture screen;
  screen.SetPoints({{0, 1}, {1, 3}, {2, 5}});
  screen.SetOptions(1, 0, "A");
  ASSERT_TRUE(Fit(screen));
  const auto& equations = screen.program().equations;
  // Order 1 plus the constant term gives two unknowns.
  EXPECT_EQ(equations.SystemOrder, 2);
  // The normal equations 3·A0 + 3·A1 = 9 and 3·A0 + 5·A1 = 13, solved exactly.
  EXPECT_EQ(equations.RootVector(1), 1);
  EXPECT_EQ(equations.RootVector(2), 2);
  EXPECT_EQ(equations.RootVector(0), 0);
  // The first normal equation 3·A0 + 3·A1 = 9, scaled by its diagonal.
  EXPECT_EQ(equations.CoefficientMatrix(1, 1), 1);
  EXPECT_EQ(equations.CoefficientMatrix(1, 2), 1);
  // The column after the last unknown holds the right-hand side: 9 / 3 = 3.
  EXPECT_EQ(equations.CoefficientMatrix(1, 3), 3);
  EXPECT_EQ(screen.Row(19, 2, 24), "Коэффициенты многочлена:");
  EXPECT_EQ(screen.Row(20, 1, 20), " Ao = 1   A1 = 2    ");
  EXPECT_TRUE(screen.RowHas(20, 2, 5, testing::kBlackOnCyan));
  EXPECT_TRUE(screen.RowHas(20, 6, 10, testing::kBlueOnCyan));
  EXPECT_TRUE(screen.RowHas(20, 11, 14, testing::kBlackOnCyan));
}

TEST(FitPolynomialTest, A0ZeroLeavesOneCoefficientOfX) {
  ApproximationFixture screen;
  screen.SetPoints({{0, 1}, {1, 3}, {2, 5}});
  screen.SetOptions(1, 1, "A");
  ASSERT_TRUE(Fit(screen));
  const auto& equations = screen.program().equations;
  EXPECT_EQ(equations.SystemOrder, 1);
  // With a single unknown the slope is the sum of x·y over the sum of x²: (0 + 3 + 10) / (0 + 1 +
  // 4).
  EXPECT_EQ(equations.RootVector(1), 13.0f / 5.0f);
  EXPECT_EQ(screen.Row(20, 1, 12), " A1 = 2.6   ");
  EXPECT_EQ(FittedValue(screen.work(), screen.program().equations.RootVector, 0),
            0);  // no constant term
  EXPECT_EQ(FittedValue(screen.work(), screen.program().equations.RootVector, 2), 5.2f);
}

TEST(FitPolynomialTest, OrderZeroWithA0ZeroHasNoCoefficient) {
  ApproximationFixture screen;
  screen.SetPoints({{1, 2}, {3, 4}});
  screen.SetOptions(0, 1, "A");
  // A leftover coefficient that must not leak into the fitted value when the system has no
  // unknowns.
  screen.program().equations.RootVector(1) = 9;
  ASSERT_TRUE(Fit(screen));
  EXPECT_EQ(screen.program().equations.SystemOrder, 0);
  EXPECT_EQ(screen.Row(20), std::string(80, ' '));
  EXPECT_EQ(FittedValue(screen.work(), screen.program().equations.RootVector, 5), 0);
}

TEST(FitPolynomialTest, OrderThatIsNotWholeUsesTheNearestWholeNumber) {
  struct Case {
    float order;
    float a0_zero;
    long coefficients;
  };
  // Halves go to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4, then the constant adds one.
  // A negative order counts as 0, leaving the constant alone or, with A0 zero, nothing.
  const Case cases[] = {{2.5f, 0, 3}, {3.5f, 0, 5}, {1.4f, 0, 2}, {-3, 0, 1},
                        {-3, 1, 0},   {0.6f, 1, 1}, {5, 1, 5},    {5, 0, 6}};
  for (const Case& c : cases) {
    ApproximationWorkspace work;
    work.PolynomialOrder = c.order;
    work.A0Zero = c.a0_zero;
    EXPECT_EQ(CoefficientCount(work), c.coefficients) << c.order << " " << c.a0_zero;
  }
}

TEST(FitPolynomialTest, RelativeWeightsDivideEachPointByItsY) {
  // Weighted least squares worked out with exact fractions: minimising the sum of
  // ((a + b·x - y) / y)² over (1, 1), (2, 3), (4, 4) gives a = -8/101, b = 115/101; without
  // weights a = 1/2, b = 13/14.
  ApproximationFixture relative;
  // With weights 1/y² of 1, 1/9 and 1/16, the normal equations times 144 are 169·a + 212·b = 228
  // and 212·a + 352·b = 384.
  relative.SetPoints({{1, 1}, {2, 3}, {4, 4}});
  relative.SetOptions(1, 0, "O");
  ASSERT_TRUE(Fit(relative));
  EXPECT_NEAR(relative.program().equations.RootVector(1), -8.0 / 101, 1e-6);
  EXPECT_NEAR(relative.program().equations.RootVector(2), 115.0 / 101, 1e-6);

  ApproximationFixture absolute;
  absolute.SetPoints({{1, 1}, {2, 3}, {4, 4}});
  absolute.SetOptions(1, 0, "A");
  ASSERT_TRUE(Fit(absolute));
  EXPECT_NEAR(absolute.program().equations.RootVector(1), 0.5, 1e-6);
  EXPECT_NEAR(absolute.program().equations.RootVector(2), 13.0 / 14, 1e-6);

  // A constant: the sum of 1/y over the sum of 1/y², 1.5 / 1.25.
  ApproximationFixture constant;
  constant.SetPoints({{0, 1}, {5, 2}});
  constant.SetOptions(0, 0, "O");
  ASSERT_TRUE(Fit(constant));
  EXPECT_EQ(constant.program().equations.RootVector(1), 1.2f);
  EXPECT_EQ(constant.Row(20, 1, 12), " Ao = 1.2   ");
}

TEST(FitPolynomialTest, RelativeDeviationNeedsEveryYAwayFromZero) {
  struct Case {
    float y;
    bool fitted;
  };
  // The sign is ignored and 1e-12 itself is accepted. The doubtful Y sits in the middle point, so
  // looking at the first or last point alone would not be enough.
  const Case cases[] = {
      {0, false}, {-1e-13f, false}, {9e-13f, false}, {1e-12f, true}, {-1e-12f, true}};
  for (const Case& c : cases) {
    ApproximationFixture screen;
    screen.SetPoints({{1, 2}, {2, c.y}, {3, 5}});
    screen.SetOptions(1, 0, "O");
    screen.program().equations.RootVector(1) = 7;
    EXPECT_EQ(Fit(screen), c.fitted) << c.y;
    if (c.fitted) continue;
    EXPECT_EQ(screen.Row(22, 10, 53), " Относительное отклонение рассчитывать невозможно !  ");
    EXPECT_TRUE(screen.RowHas(22, 10, 62, testing::kWhiteOnRed));
    // The warning's white on red must not stay behind as the console's current colours.
    EXPECT_EQ(screen.program().console.foreground(), 1);
    EXPECT_EQ(screen.program().console.background(), 3);
    EXPECT_EQ(screen.program().equations.RootVector(1), 7);  // nothing solved
    EXPECT_EQ(screen.Row(19), std::string(80, ' '));         // nothing shown
  }
  // Absolute deviations take a zero Y.
  ApproximationFixture absolute;
  absolute.SetPoints({{1, 0}, {2, 0}});
  absolute.SetOptions(0, 0, "A");
  EXPECT_TRUE(Fit(absolute));
}

TEST(FitPolynomialTest, SingularNormalEquationsKeepTheOldCoefficients) {
  ApproximationFixture screen;
  // Both points share x = 1, so the matrix is 2, 2 / 2, 2 with determinant 0.
  screen.SetPoints({{1, 2}, {1, 3}});
  screen.SetOptions(1, 0, "A");
  screen.program().equations.RootVector(1) = 4;
  screen.program().equations.RootVector(2) = -0.5f;
  ASSERT_TRUE(Fit(screen));
  EXPECT_EQ(screen.program().equations.RootVector(1), 4);
  EXPECT_EQ(screen.program().equations.RootVector(2), -0.5f);
  // The solver's message, partly under the coefficient caption.
  EXPECT_EQ(screen.Row(19, 2, 53), "Коэффициенты многочлена: Система не имеет решения !  ");
  // The kept values are still printed. A minus takes the place of the leading blank, and the zero
  // before the point is dropped.
  EXPECT_EQ(screen.Row(20, 1, 20), " Ao = 4   A1 =-.5   ");
}

}  // namespace
}  // namespace slau
