/*
 * Runs one linear-system session from the empty screen to the last key press. The order is read
 * first, since entry, correction and the copy of the system depend on it; the coefficients are
 * then solved in place, and the outcome is reported to the platform whether or not roots exist.
 */
#include "linear/run_linear_system.h"

#include "console/text/colours.h"
#include "console/text/console.h"
#include "linear/coefficient_correction.h"
#include "linear/coefficient_entry.h"
#include "linear/solve_system.h"
#include "linear/system_screen.h"

namespace slau {
namespace {

// The system as entered, before the solver works on it in place.
SystemResult EnteredSystem(const EquationWorkspace& equations, long n) {
  SystemResult result;
  result.order = n;
  for (long r = 1; r <= n; ++r) {
    std::vector<float>& row = result.matrix.emplace_back();
    for (long j = 1; j <= n + 1; ++j) row.push_back(equations.CoefficientMatrix(r, j).ToSingle());
  }
  return result;
}

}  // namespace

void RunLinearSystem(Console& console, EquationWorkspace& equations) {
  DrawSystemHeader(console);
  const long n = ReadSystemOrder(console, equations);
  EnterCoefficients(console, equations, n);
  if (AskForCorrection(console)) CorrectCoefficients(console, equations, n);

  console.SetColour(colour::kBlue, colour::kLightGrey);
  console.Locate(7, 1);
  console.WriteBlanks(15);
  ClearHintLine(console);
  // Must come before SolveSystem, which overwrites the coefficients being copied here.
  SystemResult result = EnteredSystem(equations, n);
  if (SolveSystem(console, equations, SolverCaller::kLinearSystem)) {
    // Roots are present only after a solution, so an absent list tells the receiver that there was
    // none.
    result.roots.emplace();
    for (long i = 1; i <= n; ++i) result.roots->push_back(equations.RootVector(i));
  }
  // Reported before the wait, so the result does not depend on a further key.
  console.platform().ResultReached(result);
  console.WaitKey();
}

}  // namespace slau
