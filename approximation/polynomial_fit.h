#pragma once
// The weighted least-squares fit: normal equations built point by point, handed to the Gauss
// solver, coefficients back in RootVector.

#include "approximation/approximation_run.h"
#include "shell/program.h"

namespace slau {

// The number of coefficients: the order (nearest whole number, a negative one counting as 0)
// plus one, less one when A0 is declared zero. Never below 0.
long CoefficientCount(const ApproximationWorkspace& work);

// Builds and solves the normal equations and shows the coefficient row. Returns false, with
// its message on row 22 and nothing solved, when relative deviations meet a Y too close to 0.
bool FitPolynomial(Program& program, ApproximationRun& run);

// The fitted polynomial at x, each power built by repeated multiplication and each partial sum
// kept as a single. Expects RootVector(0) to be 0.
float FittedValue(Program& program, float x);

}  // namespace slau
