#pragma once
// Gaussian elimination on the equation matrix in exact arithmetic: rows 1..n, columns 1..n + 1
// (the right-hand side); column 0 travels with its row when rows are exchanged. Each row is
// brought to integers (scaling a row keeps the roots), eliminated without fractions, and every
// root rounded once to a single. The verdict "no solution" is exact: it comes exactly when the
// system is singular.

#include "linear/equation_workspace.h"

namespace slau {

// The roots 1..n of the system into x, the matrix left reduced (ones on the diagonal, zeros
// below). Rows are exchanged as the program's reduction does: at every stage each zero diagonal
// element of the remaining rows is replaced from the first lower row that has a non-zero in its
// column; when that cannot mend it, as for x + y = 3, x = 1, the textbook exchange for the pivot
// alone. False for a singular system: x is untouched, the matrix left as the reduction got it.
// For n = 0 only root 0 is written, from cell (0, 1).
bool SolveExactly(EquationMatrix& a, long n, EquationRoots& x);

}  // namespace slau
