/*
 * Solves the workspace's system and picks what the user sees. The order comes from SystemOrder,
 * rounded to a whole number, so it must be set before the call.
 */
#include "linear/solve_system.h"

#include "console/numbers/rounding.h"
#include "linear/exact_elimination.h"
#include "linear/roots_display.h"

namespace slau {

bool SolveSystem(Console& console, EquationWorkspace& equations, SolverCaller caller) {
  const long n = RoundToWhole(equations.SystemOrder);
  if (!SolveExactly(equations.CoefficientMatrix, n, equations.RootVector)) {
    ShowNoSolution(console);
    return false;
  }
  if (caller == SolverCaller::kLinearSystem) ShowRoots(console, equations, n);
  return true;
}

}  // namespace slau
