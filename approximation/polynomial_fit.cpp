/*
 * Fits the polynomial by least squares and evaluates it at a given x. CoefficientCount supplies
 * the system size for the fit and the loop bounds for the evaluation, so the options in the
 * workspace must not change between the two. Evaluation is exact with a single final rounding when
 * the inputs are finite, and falls back to single-precision steps otherwise.
 */
#include "approximation/polynomial_fit.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "approximation/fit_results.h"
#include "approximation/normal_equations.h"
#include "console/numbers/rounding.h"
#include "console/numbers/single_rounding.h"
#include "console/text/colours.h"
#include "console/text/console.h"
#include "console/text/cp866.h"
#include "linear/exact_rounding.h"
#include "linear/solve_system.h"

namespace slau {
namespace {

// Y below this in magnitude has no relative weight 1 / Y.
constexpr float kSmallestRelativeY = 1E-12f;

// Shifts the coefficient numbering. For order 2 with a free A0, roots 1 to 3 hold A0, A1 and A2;
// with A0 zero, roots 1 and 2 hold A1 and A2, and root 0 stands for the constant.
long A0Offset(const ApproximationWorkspace& work) {
  return work.A0Zero == 1 ? 1 : 0;
}

// A double holds the product of two singles exactly, so only one rounding takes place.
float Product(float a, float b) {
  return RoundToSingle(static_cast<double>(a) * b);
}

}  // namespace

long CoefficientCount(const ApproximationWorkspace& work) {
  const long order = std::max(0L, RoundToWhole(work.PolynomialOrder));
  return std::max(0L, order + 1 - A0Offset(work));
}

bool FitPolynomial(Console& console, ApproximationWorkspace& work, EquationWorkspace& equations,
                   const ApproximationRunData& run, bool* solved) {
  auto& matrix = equations.CoefficientMatrix;
  const long m = CoefficientCount(work);
  const bool relative = work.DeviationKind == "O";

  equations.SystemOrder = static_cast<float>(m);
  for (long r = 1; r <= m; ++r) {
    for (long j = 1; j <= m + 1; ++j) matrix(r, j) = 0.0f;
  }

  const long count = RoundToWhole(work.PointCount);
  // All points are checked before any equation is built; false sends the caller back to the
  // deviation question.
  for (long i = 1; i <= count; ++i) {
    if (relative && std::fabs(work.PointTable(i, 2)) < kSmallestRelativeY) {
      const std::string_view message = " Относительное отклонение рассчитывать невозможно !  "_cp;
      console.Locate(22, 10);
      console.SetColour(colour::kWhite, colour::kRed);
      console.WriteText(message, true);
      console.SetColour(colour::kBlue, colour::kCyan);
      console.platform().AnswersRefused(message);
      return false;
    }
  }
  BuildNormalEquations(work, count, m, A0Offset(work), relative, matrix);

  // A system without a solution still returns true and shows its results; only solved tells the
  // difference.
  const bool had_solution = SolveSystem(console, equations, SolverCaller::kApproximation);
  if (solved) *solved = had_solution;
  ShowFitResults(console, work, equations.RootVector, run);
  equations.RootVector(0) = 0;
  return true;
}

std::optional<Dyadic> ExactFittedValue(const ApproximationWorkspace& work,
                                       const EquationRoots& roots, float x) {
  const long m = CoefficientCount(work);
  const long first = 1 - A0Offset(work);  // the constant term
  if (!std::isfinite(x)) return std::nullopt;
  for (long k = first; k <= m; ++k) {
    if (!std::isfinite(roots(k))) return std::nullopt;
  }
  const Dyadic exact_x = ExactSingle(x);
  Dyadic value = ExactSingle(roots(first));
  Dyadic power{1, 0};
  // The power is raised before use, so the first pass multiplies by x. Roots 1, 2, 3 with a free
  // A0 at x = 2 give 1 + 4 + 12 = 17.
  for (long k = first + 1; k <= m; ++k) {
    power = power * exact_x;
    value = value + ExactSingle(roots(k)) * power;
  }
  return value;
}

float FittedValue(ApproximationWorkspace& work, const EquationRoots& roots, float x) {
  if (const auto exact = ExactFittedValue(work, roots, x)) return RoundDyadic(*exact);
  // An infinite coefficient (a root past the single range) has no exact value: the sums of
  // singles then give the infinities and NaNs of IEEE arithmetic.
  auto& terms = work.TermVector;
  const long m = CoefficientCount(work);

  float value = roots(1 - A0Offset(work));
  // Works on a copy because the loop below multiplies the terms in place and roots must survive.
  for (long k = 1; k <= m; ++k) terms(k) = roots(k);
  for (long k = 2 - A0Offset(work); k <= m; ++k) {
    // Each pass multiplies all remaining terms by x, so a term has reached its full power when it
    // is added: the first one multiplied once, the next twice.
    for (long l = k; l <= m; ++l) terms(l) = Product(terms(l), x);
    value = RoundToSingle(static_cast<double>(value) + terms(k));
  }
  return value;
}

}  // namespace slau
