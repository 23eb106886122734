#include "linear/roots_display.h"

#include "console/console.h"
#include "console/cp866.h"
#include "console/write_number.h"

namespace slau {
namespace {

void ShowExitPrompt(Console& console) {
  console.Locate(23, 2);
  console.SetColour(15, 2);
  console.WriteText("   Press any key to exit.  ", false);
}

}  // namespace

void ShowRoots(Console& console, const EquationWorkspace& equations, long n) {
  console.SetColour(0, 3);
  for (long row = 8; row <= n + 9; ++row) {
    console.Locate(row, 2);
    console.WriteBlanks(25);
  }
  console.Locate(8, 5);
  console.WriteText("Корни уравнения:"_cp, false);
  for (long i = 1; i <= n; ++i) {
    console.Locate(i + 8, 5);
    console.SetColour(0, 3);
    Text name = CharText('X');
    name += MidText(equations.ColumnLabels(i), 2, 2);
    console.WriteText(name, false);
    console.Locate(i + 8, 13);
    console.SetColour(1, 3);
    WriteNumber(console, equations.RootVector(i), false);
  }
  ShowExitPrompt(console);
}

void ShowNoSolution(Console& console) {
  console.Locate(19, 25);
  console.SetColour(15, 4);
  console.WriteText("  Система не имеет решения !  "_cp, false);
  ShowExitPrompt(console);
}

}  // namespace slau
