#pragma once
// The weighted least-squares fit: normal equations built point by point, handed to the Gauss
// solver, coefficients back in RootVector.

#include "approximation/approximation_workspace.h"
#include "approximation/run_data.h"
#include "linear/equation_workspace.h"

namespace slau {

class Console;

// The number of coefficients: the order (nearest whole number, a negative one counting as 0)
// plus one, less one when A0 is declared zero. Never below 0.
long CoefficientCount(const ApproximationWorkspace& work);

// Builds and solves the normal equations and shows the coefficient row. Returns false, with
// its message on row 22 and nothing solved, when relative deviations meet a Y too close to 0.
// After a solution RootVector(0) is 0, so that RootVector(1 - A0Zero) is the constant term.
// When given, solved tells whether the normal equations had a solution.
bool FitPolynomial(Console& console, ApproximationWorkspace& work, EquationWorkspace& equations,
                   const ApproximationRunData& run, bool* solved = nullptr);

// The fitted polynomial at x, from the coefficients that the last fit left in roots; each power
// built by repeated multiplication (in TermVector) and each partial sum kept as a single.
float FittedValue(ApproximationWorkspace& work, const EquationRoots& roots, float x);

}  // namespace slau
