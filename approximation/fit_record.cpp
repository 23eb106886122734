/*
 * Copies what a fit and ComputeDeviations left in the workspace, roots and run data into one
 * FitResult, applying the same conditions for showing figures as the results screen.
 */
#include "approximation/fit_record.h"

#include "approximation/polynomial_fit.h"
#include "console/numbers/rounding.h"

namespace slau {

FitResult MakeFitResult(const ApproximationWorkspace& work, const EquationRoots& roots,
                        const ApproximationRunData& run, bool solved) {
  FitResult result;
  const long count = RoundToWhole(work.PointCount);
  for (long i = 1; i <= count; ++i) {
    result.points.push_back({work.PointTable(i, 1), work.PointTable(i, 2)});
    result.fitted.push_back(work.PointTable(i, 0));
  }
  result.order = work.PolynomialOrder;
  result.a0_zero = work.A0Zero == 1;
  result.relative = work.DeviationKind == "O";
  if (solved) {
    std::vector<float> coefficients;
    // The 0 stands in for A0, so that index k is the power of X in either case: roots(1) lands at
    // index 1 when A0 is declared zero, and at index 0 otherwise.
    if (result.a0_zero) coefficients.push_back(0);
    const long m = CoefficientCount(work);
    for (long k = 1; k <= m; ++k) coefficients.push_back(roots(k));
    result.coefficients = std::move(coefficients);
  }
  // The screen shows no figure without points, and no relative one when a fitted value is 0.
  const bool absolute_shown = count > 0;
  const bool relative_shown = absolute_shown && run.RelativeFiguresValid == 1;
  for (const DeviationFigure figure : {kMaxAbsolute, kRssAbsolute, kMeanAbsolute}) {
    // A figure that is not shown is not assigned, so a reader can't mistake a leftover 0 for a
    // result.
    if (absolute_shown) result.deviations[figure] = run.DeviationFigures(figure);
  }
  for (const DeviationFigure figure : {kRssRelative, kMeanRelative}) {
    if (relative_shown) result.deviations[figure] = run.DeviationFigures(figure);
  }
  return result;
}

}  // namespace slau
