#include "approximation/polynomial_fit.h"

#include <algorithm>
#include <cmath>

#include "approximation/fit_results.h"
#include "console/numbers/rounding.h"
#include "console/numbers/single_rounding.h"
#include "console/text/colours.h"
#include "console/text/console.h"
#include "console/text/cp866.h"
#include "linear/solve_system.h"

namespace slau {
namespace {

// Y below this in magnitude has no relative weight 1 / Y.
constexpr float kSmallestRelativeY = 1E-12f;

long A0Offset(const ApproximationWorkspace& work) {
  return work.A0Zero == 1 ? 1 : 0;
}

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
  auto& terms = work.TermVector;
  auto& matrix = equations.CoefficientMatrix;
  const long m = CoefficientCount(work);
  const long first_power = 2 - A0Offset(work);
  const bool relative = work.DeviationKind == "O";

  equations.SystemOrder = static_cast<float>(m);
  for (long r = 1; r <= m; ++r) {
    for (long j = 1; j <= m + 1; ++j) matrix(r, j) = 0;
  }

  const long count = RoundToWhole(work.PointCount);
  for (long i = 1; i <= count; ++i) {
    const float x = work.PointTable(i, 1);
    const float y = work.PointTable(i, 2);
    if (relative && std::fabs(y) < kSmallestRelativeY) {
      const std::string_view message = " Относительное отклонение рассчитывать невозможно !  "_cp;
      console.Locate(22, 10);
      console.SetColour(colour::kWhite, colour::kRed);
      console.WriteText(message, true);
      console.SetColour(colour::kBlue, colour::kCyan);
      console.platform().AnswersRefused(message);
      return false;
    }
    // The terms of point i: w·X^(k - 1 + A0Zero) for k = 1..M and w·Y in M + 1.
    terms(m + 1) = relative ? 1.0f : y;
    const float weight = relative ? RoundToSingle(1.0 / y) : 1.0f;
    for (long k = 1; k <= m; ++k) terms(k) = weight;
    for (long k = first_power; k <= m; ++k) {
      for (long l = k; l <= m; ++l) terms(l) = Product(terms(l), x);
    }
    for (long r = 1; r <= m; ++r) {
      for (long j = 1; j <= m + 1; ++j) {
        matrix(r, j) = RoundToSingle(static_cast<double>(matrix(r, j)) +
                                     static_cast<double>(terms(j)) * terms(r));
      }
    }
  }

  const bool had_solution = SolveSystem(console, equations, SolverCaller::kApproximation);
  if (solved) *solved = had_solution;
  ShowFitResults(console, work, equations.RootVector, run);
  equations.RootVector(0) = 0;
  return true;
}

float FittedValue(ApproximationWorkspace& work, const EquationRoots& roots, float x) {
  auto& terms = work.TermVector;
  const long m = CoefficientCount(work);

  float value = roots(1 - A0Offset(work));
  for (long k = 1; k <= m; ++k) terms(k) = roots(k);
  for (long k = 2 - A0Offset(work); k <= m; ++k) {
    for (long l = k; l <= m; ++l) terms(l) = Product(terms(l), x);
    value = RoundToSingle(static_cast<double>(value) + terms(k));
  }
  return value;
}

}  // namespace slau
