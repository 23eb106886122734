#pragma once
// Program-wide data of the approximation program: zero when the process starts and kept when
// the program is left and entered again. Counts and flags are kept as singles under these
// program-wide names because the stored data model is so defined.

#include "console/checked_array.h"
#include "console/text/text.h"

namespace slau {

inline constexpr int kMaxPoints = 48;

struct ApproximationWorkspace {
  // Rows 1..PointCount are the points: column 1 X, column 2 Y, column 0 the fitted value at X.
  // Rows beyond 48 give the removal of repeated points the row after the last point to copy.
  CheckedMatrix<float, 53, 3> PointTable;  // (row 0..52, column 0..2)
  float PointCount = 0;                    // 0..48
  float PolynomialOrder = 0;               // as typed; the fit uses the nearest whole number
  float A0Zero = 0;                        // 1 when A0 is declared zero, else 0
  Text DeviationKind;                      // "A" absolute, "O" relative
  CheckedVector<float, 8> TermVector;      // 0..7, scratch of the fit and of FittedValue

  // Plot ranges of the last fit.
  float XMin = 0;
  float XMax = 0;
  float YMin = 0;
  float YMax = 0;
  float GraphSaved = 0;  // 1 once a graph of this run has kept its picture

  // The graph frame, set by every new graph and reused by a graph drawn over the previous one.
  float XSpan = 0;
  float XWidth = 0;
  float YHeight = 0;
  float XLeft = 0;
  float YBottom = 0;
};

}  // namespace slau
