#pragma once
// The weighted normal equations of the least-squares fit, exactly: cell (r, j) is the sum over
// the points of w² X^(r - 1 + A0Zero) X^(j - 1 + A0Zero), cell (r, m + 1) that of
// w² X^(r - 1 + A0Zero) Y, with w = 1, or 1 / Y for relative deviations.

#include "approximation/approximation_workspace.h"
#include "linear/equation_workspace.h"

namespace slau {

// Rows 1..m, columns 1..m + 1 of the matrix, for the points 1..count of the table. Every cell
// gets the same denominator: a power of two, times for relative weights the product of the odd
// parts of the Y². No Y may be 0 with relative weights.
void BuildNormalEquations(const ApproximationWorkspace& work, long count, long m, long a0_offset,
                          bool relative, EquationMatrix& matrix);

}  // namespace slau
