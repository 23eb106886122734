#pragma once
// Gaussian elimination on the equation matrix: rows 1..n, columns 1..n + 1 (the right-hand
// side); column 0 travels with its row when rows are exchanged. Every stored value is a single;
// each update is carried in double and rounded once. Zero tests are exact.

#include "linear/equation_workspace.h"

namespace slau {

// The program's own reduction: at every stage each remaining row is divided by its own
// diagonal element, after zeros on the diagonal were replaced by exchanges with lower rows.
// False when a zero diagonal element cannot be replaced; that refuses some regular systems
// (one whose last diagonal element starts as zero, for instance), which is why the row-exchange
// reduction below exists. The matrix is left as far as the reduction got.
bool ReduceScalingEveryRow(EquationMatrix& a, long n);

// Textbook elimination: only each stage's pivot must be non-zero, found among the rows below
// when it is not. False only when a whole column below the diagonal is zero.
bool ReduceWithRowExchange(EquationMatrix& a, long n);

// Roots 1..n of a reduced system (ones on the diagonal, zeros below); for n = 0 only root 0.
void BackSubstitute(const EquationMatrix& a, long n, EquationRoots& x);

}  // namespace slau
