// Fits whose coefficients and deviation figures are known exactly: each expected value was
// worked out in exact fractions from the singles of the points, rounded once.
#include <gtest/gtest.h>

#include <vector>

#include "approximation/deviations.h"
#include "approximation/polynomial_fit.h"
#include "tests/approximation/approximation_fixture.h"

namespace slau {
namespace {

using testing::ApproximationFixture;

// One fit with its expected outcome: order + 1 coefficients, the constant term first, and kind "A"
// for absolute or "O" for relative deviations.
struct FitCase {
  const char* name;
  std::vector<float> x, y;
  float order;
  const char* kind;
  std::vector<float> coefficients;
  // In order: maximum, root-sum-square absolute and relative, mean absolute and relative.
  std::vector<float> figures;  // DeviationFigures 0..4
};

// Both ends are included, so Range(0, 20) gives 21 values.
std::vector<float> Range(int first, int last) {
  std::vector<float> values;
  for (int x = first; x <= last; ++x) values.push_back(static_cast<float>(x));
  return values;
}

// The parameter is a plain function pointer, so a lambda passed here must not capture anything.
std::vector<float> Values(const std::vector<float>& x, float (*f)(float)) {
  std::vector<float> y;
  for (float value : x) y.push_back(f(value));
  return y;
}

TEST(ExactFitTest, HardFitsGetTheirExactCoefficientsAndFigures) {
  // The largest Y of the order-5 case, at x = 20, is 3368421. That is below 2^24, so a single
  // holds it exactly and the points lie on the polynomial without rounding.
  const std::vector<float> twenty = Range(0, 20);
  // Large X with small Y, 1 to 19: a square such as 100001 * 100001 = 10000200001 needs 34 bits,
  // more than the 24 of a single, so careless rounding would show in the coefficients.
  const std::vector<float> offset = Range(100000, 100009);
  const std::vector<float> zeros(5, 0.0f);
  const FitCase cases[] = {
      {"1 + x + ... + x^5 over 0..20, order 5",
       twenty,
       Values(
           twenty,
           [](float x) { return 1 + x + x * x + x * x * x + x * x * x * x + x * x * x * x * x; }),
       5,
       "A",
       {1, 1, 1, 1, 1, 1},
       zeros},
      {"5 + 3x - 3x^2 over 0..20",
       twenty,
       Values(twenty, [](float x) { return 5 + 3 * x - 3 * x * x; }),
       2,
       "A",
       {5, 3, -3},
       zeros},
      {"2x - 199999 over 100000..100009",
       offset,
       Values(offset, [](float x) { return 2 * x - 199999; }),
       1,
       "A",
       {-199999, 2},
       zeros},
      {"eleven years, order 2",
       Range(2000, 2010),
       {1000, 1013.024f, 1027.406f, 1043.145f, 1060.242f, 1078.697f, 1098.51f, 1119.681f, 1142.21f,
        1166.096f, 1191.34f},
       2,
       "A",
       {0x1.489c12p+21f, -0x1.51ea14p+11f, 0x1.5b9abep-1f},
       {0x1.cc1eep-3f, 0x1.14cf92p-4f, 0x1.06432cp-14f, 0x1.cb09dp-3f, 0x1.b2450ap-13f}},
      {"36 years, order 1, relative",
       Range(1990, 2025),
       {3.5f,      3.512907f, 3.525814f, 3.538721f, 3.551628f, 3.564535f, 3.577442f, 3.58638f,
        3.599287f, 3.612194f, 3.625101f, 3.638008f, 3.650915f, 3.663822f, 3.67276f,  3.685667f,
        3.698574f, 3.711481f, 3.724388f, 3.737295f, 3.750202f, 3.75914f,  3.772047f, 3.784954f,
        3.797861f, 3.810768f, 3.823675f, 3.836582f, 3.84552f,  3.858427f, 3.871334f, 3.884241f,
        3.897148f, 3.910055f, 3.922962f, 3.9319f},
       1,
       "O",
       {-0x1.515048p+4f, 0x1.94cce2p-7f},
       {0x1.f35f4p-10f, 0x1.902a5p-13f, 0x1.ae059ep-15f, 0x1.041a38p-10f, 0x1.17c1a8p-12f}},
      {"(0, 1), (1, 3), (2, 5), order 1, relative", {0, 1, 2}, {1, 3, 5}, 1, "O", {1, 2}, zeros},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A new fixture for each case keeps the points, roots and figures of one fit out of the next.
    ApproximationFixture screen;
    auto& work = screen.work();
    for (std::size_t i = 0; i < c.x.size(); ++i) {
      // The vectors count from 0 and the table rows from 1, hence the shift.
      work.PointTable(static_cast<long>(i) + 1, 1) = c.x[i];
      work.PointTable(static_cast<long>(i) + 1, 2) = c.y[i];
    }
    work.PointCount = static_cast<float>(c.x.size());
    screen.SetOptions(c.order, 0, c.kind);
    ASSERT_TRUE(screen.Run([](Program& program, ApproximationRunData& run) {
      ASSERT_TRUE(FitPolynomial(program.console, program.approximation, program.equations, run));
      ComputeDeviations(program.approximation, program.equations.RootVector, run);
    }));
    const auto& roots = screen.program().equations.RootVector;
    for (std::size_t k = 0; k < c.coefficients.size(); ++k) {
      // RootVector counts from 1, so RootVector(1) is A0: -199999 in the offset case, with the
      // slope 2 in RootVector(2). The comparison has no tolerance, so a difference in the last bit
      // fails.
      EXPECT_EQ(roots(static_cast<long>(k) + 1), c.coefficients[k]) << "coefficient " << k;
    }
    for (long k = 0; k <= 4; ++k) {
      EXPECT_EQ(screen.run().DeviationFigures(k), c.figures[k]) << "figure " << k;
    }
  }
}

}  // namespace
}  // namespace slau
