#include "approximation/deviations.h"

#include <cmath>

#include "approximation/polynomial_fit.h"
#include "console/numbers/rounding.h"
#include "console/numbers/single_rounding.h"

namespace slau {
namespace {

// A fitted value this close to 0 gives no relative deviation.
constexpr float kSmallestFittedValue = 1E-13f;
constexpr float kRangeStart = 1E9f;

}  // namespace

void ComputeDeviations(ApproximationWorkspace& work, const EquationRoots& roots,
                       ApproximationRunData& run) {
  auto& figures = run.DeviationFigures;
  work.XMax = -kRangeStart;
  work.XMin = kRangeStart;
  work.YMax = -kRangeStart;
  work.YMin = kRangeStart;
  run.RelativeFiguresValid = 1;
  figures.Fill(0);

  const long count = RoundToWhole(work.PointCount);
  const double n = count;
  for (long i = 1; i <= count; ++i) {
    const float x = work.PointTable(i, 1);
    const float y = work.PointTable(i, 2);
    const float fitted = FittedValue(work, roots, x);
    work.PointTable(i, 0) = fitted;
    const float d = RoundToSingle(std::fabs(static_cast<double>(fitted) - y));
    float r = 0;
    if (std::fabs(fitted) > kSmallestFittedValue) {
      r = RoundToSingle(std::fabs(static_cast<double>(d) / fitted));
    } else {
      run.RelativeFiguresValid = 0;
    }
    if (figures(0) < d) figures(0) = d;
    figures(1) = RoundToSingle(figures(1) + static_cast<double>(d) * d);
    figures(2) = RoundToSingle(figures(2) + static_cast<double>(r) * r);
    figures(3) = RoundToSingle(figures(3) + d / n);
    figures(4) = RoundToSingle(figures(4) + r / n);
    if (x > work.XMax) work.XMax = x;
    if (x < work.XMin) work.XMin = x;
    if (fitted > work.YMax) work.YMax = fitted;
    if (fitted < work.YMin) work.YMin = fitted;
    if (y > work.YMax) work.YMax = y;
    if (y < work.YMin) work.YMin = y;
  }
  if (count == 0) return;
  figures(1) = RoundToSingle(std::sqrt(static_cast<double>(figures(1))) / n);
  figures(2) = RoundToSingle(std::sqrt(static_cast<double>(figures(2))) / n);
}

}  // namespace slau
