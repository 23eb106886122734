#include "linear/run_linear_system.h"

#include "console/text/colours.h"
#include "console/text/console.h"
#include "linear/coefficient_correction.h"
#include "linear/coefficient_entry.h"
#include "linear/solve_system.h"
#include "linear/system_screen.h"

namespace slau {

void RunLinearSystem(Console& console, EquationWorkspace& equations) {
  DrawSystemHeader(console);
  const long n = ReadSystemOrder(console, equations);
  EnterCoefficients(console, equations, n);
  if (AskForCorrection(console)) CorrectCoefficients(console, equations, n);

  console.SetColour(colour::kBlue, colour::kLightGrey);
  console.Locate(7, 1);
  console.WriteBlanks(15);
  ClearHintLine(console);
  SolveSystem(console, equations, SolverCaller::kLinearSystem);
  console.WaitKey();
}

}  // namespace slau
