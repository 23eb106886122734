#include "linear/run_linear_system.h"

#include "linear/coefficient_correction.h"
#include "linear/coefficient_entry.h"
#include "linear/solve_system.h"
#include "linear/system_screen.h"
#include "shell/program.h"

namespace slau {

void RunLinearSystem(Program& program) {
  Console& console = program.console;
  DrawSystemHeader(console);
  const long n = ReadSystemOrder(program);
  EnterCoefficients(program, n);
  if (AskForCorrection(program)) CorrectCoefficients(program, n);

  console.SetColour(1, 7);
  console.Locate(7, 1);
  console.WriteBlanks(15);
  ClearHintLine(console);
  SolveSystem(program);
  console.WaitKey();
}

}  // namespace slau
