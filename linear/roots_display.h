#pragma once
// What the solver shows: the roots in a cyan panel over the left of the coefficient table, or
// the message that the system has no solution; both end with the prompt to press a key.

#include "linear/equation_workspace.h"

namespace slau {

class Console;

// Roots 1..n, named X1 .. X9, X0 after the column labels, on rows 9 .. n + 8.
void ShowRoots(Console& console, const EquationWorkspace& equations, long n);
void ShowNoSolution(Console& console);

}  // namespace slau
