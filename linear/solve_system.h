#pragma once

#include "linear/equation_workspace.h"

namespace slau {

class Console;

// Which program hands its system to the solver: the approximation gets no roots shown.
enum class SolverCaller { kLinearSystem, kApproximation };

// Solves the system of order SystemOrder held in the equation workspace, in place, and leaves
// the roots in RootVector 1..N. Shows the roots to the linear-system program; shows the
// no-solution message to every caller, and then RootVector is left as it was. Never waits for a
// key. Tells whether there was a solution.
bool SolveSystem(Console& console, EquationWorkspace& equations, SolverCaller caller);

}  // namespace slau
