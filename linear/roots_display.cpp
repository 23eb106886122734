/*
 * Draws the end of a solver run at fixed screen positions: either a panel with one line per root
 * or a message that there is none. Both paths finish with the same prompt, which only writes text;
 * waiting for the key is left to the caller.
 */
#include "linear/roots_display.h"

#include "console/numbers/write_number.h"
#include "console/text/colours.h"
#include "console/text/console.h"
#include "console/text/cp866.h"

namespace slau {
namespace {

void ShowExitPrompt(Console& console) {
  console.Locate(23, 2);
  console.SetColour(colour::kWhite, colour::kGreen);
  console.WriteText("   Press any key to exit.  ", false);
}

}  // namespace

void ShowRoots(Console& console, const EquationWorkspace& equations, long n) {
  console.SetColour(colour::kBlack, colour::kCyan);
  // One row more than the text needs: for n = 3 the heading is on row 8, the roots on 9 to 11, and
  // row 12 stays blank as a margin.
  for (long row = 8; row <= n + 9; ++row) {
    console.Locate(row, 2);
    console.WriteBlanks(25);
  }
  console.Locate(8, 5);
  console.WriteText("Корни уравнения:"_cp, false);
  for (long i = 1; i <= n; ++i) {
    console.Locate(i + 8, 5);
    // Set again on each pass, because the value below switches the colour to blue.
    console.SetColour(colour::kBlack, colour::kCyan);
    Text name = CharText('X');
    name += MidText(equations.ColumnLabels(i), 2, 2);
    console.WriteText(name, false);
    console.Locate(i + 8, 13);
    console.SetColour(colour::kBlue, colour::kCyan);
    WriteNumber(console, equations.RootVector(i), false);
  }
  ShowExitPrompt(console);
}

void ShowNoSolution(Console& console) {
  console.Locate(19, 25);
  console.SetColour(colour::kWhite, colour::kRed);
  console.WriteText("  Система не имеет решения !  "_cp, false);
  ShowExitPrompt(console);
}

}  // namespace slau
