#pragma once
// The correction of the typed system: the question on row 22 and, on Y, the marker editor over
// the coefficient table.

#include "linear/equation_workspace.h"

namespace slau {

class Console;

// Asks whether to correct; true for "Y" or "y", false for every other key.
bool AskForCorrection(Console& console);

// Runs the marker editor over rows 1..n, columns 1..n + 1 until Esc.
void CorrectCoefficients(Console& console, EquationWorkspace& equations, long n);

}  // namespace slau
