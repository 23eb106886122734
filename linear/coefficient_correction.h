#pragma once
// The correction of the typed system: the question on row 22 and, on Y, the marker editor over
// the coefficient table.

namespace slau {

struct Program;

// Asks whether to correct; true for "Y" or "y", false for every other key.
bool AskForCorrection(Program& program);

// Runs the marker editor over rows 1..n, columns 1..n + 1 until Esc.
void CorrectCoefficients(Program& program, long n);

}  // namespace slau
