#pragma once
// Typing the system: the order N on row 5, then the N * (N + 1) numbers equation by equation
// into the table, whose five-column window slides right for orders of 5 and more.

#include "linear/equation_workspace.h"

namespace slau {

class Console;

// Reads the order into SystemOrder. An order that is not a whole number from 1 to 10 is blanked
// and read again. Returns N.
long ReadSystemOrder(Console& console, EquationWorkspace& equations);

// Sets the column labels and reads rows 1..n, columns 1..n + 1 of the coefficient matrix.
void EnterCoefficients(Console& console, EquationWorkspace& equations, long n);

}  // namespace slau
