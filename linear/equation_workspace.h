#pragma once
// The equation system shared by the linear-system program and the approximation: both fill
// rows 1..N and columns 1..N + 1 (the right-hand side) and read the roots back. The order is a
// single and the names are program-wide because the stored data model is so defined.

#include "console/checked_array.h"
#include "console/text/text.h"
#include "linear/exact_number.h"

namespace slau {

// The cells hold exact values: typed singles, or the exact sums of the normal equations.
using EquationMatrix = CheckedMatrix<ExactNumber, 12, 13>;  // (equation 0..11, unknown 0..12)
using EquationRoots = CheckedVector<float, 12>;             // 0..11

struct EquationWorkspace {
  float SystemOrder = 0;
  EquationMatrix CoefficientMatrix;
  EquationRoots RootVector;
  CheckedVector<Text, 13> ColumnLabels;  // 0..12
};

}  // namespace slau
