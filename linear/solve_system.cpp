#include "linear/solve_system.h"

#include "console/numbers/rounding.h"
#include "linear/gauss_elimination.h"
#include "linear/roots_display.h"

namespace slau {

bool SolveSystem(Console& console, EquationWorkspace& equations, SolverCaller caller) {
  const long n = RoundToWhole(equations.SystemOrder);
  const EquationMatrix entered = equations.CoefficientMatrix;

  bool solved = ReduceScalingEveryRow(equations.CoefficientMatrix, n);
  if (!solved) {
    // The reduction above refuses some regular systems; a solvable system must not be told it
    // has no solution, so the system as entered gets the textbook elimination. On its failure
    // too, the matrix stays as the first reduction left it.
    EquationMatrix second_try = entered;
    solved = ReduceWithRowExchange(second_try, n);
    if (solved) equations.CoefficientMatrix = second_try;
  }
  if (!solved) {
    ShowNoSolution(console);
    return false;
  }
  BackSubstitute(equations.CoefficientMatrix, n, equations.RootVector);
  if (caller == SolverCaller::kLinearSystem) ShowRoots(console, equations, n);
  return true;
}

}  // namespace slau
