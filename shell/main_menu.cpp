/*
 * Runs the main menu until the exit item is chosen: an inner loop moves the highlight with the
 * arrow keys until Enter, and an outer loop starts the chosen part and then draws the whole screen
 * anew. The choice is kept in the shell data and rounded wherever it serves as a row or a case.
 * Both parts are given the same equations object.
 */
#include "approximation/run_approximation.h"
#include "console/numbers/rounding.h"
#include "console/text/colours.h"
#include "console/text/cp866.h"
#include "console/text/keys.h"
#include "linear/run_linear_system.h"
#include "screen/title_banner.h"
#include "shell/program.h"
#include "shell/run_program_file.h"

namespace slau {
namespace {

// Drawn once for each return to the menu, since moving the highlight touches only rows 15 to 17.
void DrawFixedTexts(Console& console) {
  console.SetColour(colour::kMagenta, colour::kCyan);
  console.Locate(10, 13);
  console.WriteText("Решение  системы линейных алгебраических уравнений"_cp, true);
  console.Locate(11, 1);
  console.WriteText(Blanks(15) + std::string("и  апроксимация данных степенным многочленом"_cp),
                    true);
  console.Locate(12, 1);
  console.WriteText(Blanks(23) + std::string("методом наименьших квадратов."_cp), true);
  console.SetColour(colour::kRed, colour::kCyan);
  console.Locate(21, 21);
  console.WriteText("ВЫБЕРИТЕ ПРОГРАММУ,  НАЖМИТЕ ВВОД."_cp, true);
}

// All three items are rewritten in their plain colours first, which wipes out the previous
// highlight; then the chosen number is written over its item.
void DrawItems(Console& console, const ShellData& shell) {
  console.SetColour(colour::kBlue, colour::kLightGrey);
  console.Locate(15, 18);
  console.WriteText("  1. Система линейных уравнений.        "_cp, true);
  console.Locate(16, 18);
  console.WriteText("  2. Апроксимация данных многочленом.   "_cp, true);
  console.Locate(17, 18);
  console.WriteText("  3. Выход.                             "_cp, true);
  // Choice 2 gives row 14 + 2 = 16, the second item; column 19 is the blank before its digit.
  console.Locate(14 + RoundToWhole(shell.MenuChoice), 19);
  console.SetColour(colour::kWhite, colour::kRed);
  console.WriteIntField2(shell.MenuChoice);
  console.WriteText(".", true);
}

// The MOD of the menu keys: 32-bit integers after rounding, the remainder signed like the dividend.
float Mod(float dividend, long divisor) {
  // A dividend of 3 with divisor 3 gives 0, and -1 gives -1. The divisor must not be 0.
  return static_cast<float>(RoundToWhole(dividend) % divisor);
}

}  // namespace

void RunMainProgram(Program& program) {
  Console& console = program.console;
  program.shell.ProgramTitle = Blanks(5) + std::string("СИСТЕМА ЛИНЕЙНЫХ УРАВНЕНИЙ"_cp);
  for (;;) {
    // Each return to the menu starts at the first item again, whatever was run last.
    program.shell.MenuChoice = 1;
    ShowTitleBanner(console, program.shell.ProgramTitle);
    DrawFixedTexts(console);
    for (;;) {
      DrawItems(console, program.shell);
      const Text key = console.WaitKey();
      if (key == kUpKey) {
        // Up wraps from the first item to the last: 1 gives 3 - (3 mod 3) = 3, while 3 gives 3 -
        // (1 mod 3) = 2.
        program.shell.MenuChoice = 3 - Mod(4 - program.shell.MenuChoice, 3);
      } else if (key == kDownKey) {
        // Down wraps the other way: 3 gives 0 + 1 = 1, and 1 gives 1 + 1 = 2.
        program.shell.MenuChoice = Mod(program.shell.MenuChoice, 3) + 1;
      } else if (key == kEnterKey) {
        break;
      }
    }
    // The key steps keep the choice within 1 to 3, so the default case is the exit item.
    switch (RoundToWhole(program.shell.MenuChoice)) {
      case 1:
        RunLinearSystem(console, program.equations);
        break;
      case 2:
        RunApproximation(console, program.approximation, program.equations, program.pictures);
        break;
      default:
        // The farewell waits for a key, so it has to come before the next program file is run.
        ShowFarewell(console, program.shell.ProgramTitle);
        RunProgramFile(console, "NMG");
        return;
    }
  }
}

}  // namespace slau
