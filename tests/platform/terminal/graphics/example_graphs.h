#pragma once
// The graphs of the worked example, drawn by the program on the headless console: the points
// (0, 1), (1, 3), (2, 5) fitted by a straight line, the first graph of the run and then the
// previous graph ("P") drawn over its picture.

#include "console/display.h"

namespace slau::testing {

struct ExampleGraphs {
  Display first;
  Display previous;
};

// Drawn once per test program, in a temporary directory (for the picture files).
const ExampleGraphs& TheExampleGraphs();

}  // namespace slau::testing
