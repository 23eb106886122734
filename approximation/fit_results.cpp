/*
 * Prints the coefficients with their captions, then the five deviation figures. ShowDeviationBlock
 * writes the fixed caption text of both rows first, and ShowFigure then goes back to set each
 * number into its gap, so caption spacing and figure columns must be changed together.
 */
#include "approximation/fit_results.h"

#include "approximation/polynomial_fit.h"
#include "console/numbers/write_number.h"
#include "console/text/colours.h"
#include "console/text/console.h"
#include "console/text/cp866.h"

namespace slau {
namespace {

void ShowCoefficientRow(Console& console, const ApproximationWorkspace& work,
                        const EquationRoots& roots, const ApproximationRunData& run) {
  // With A0 declared zero the first root belongs to X to the power 1, so the captions start at "A1
  // =" instead of "Ao =".
  const long first_label = work.A0Zero == 1 ? 1 : 0;
  console.SetColour(colour::kBlack);
  console.Locate(19, 2);
  console.WriteText("Коэффициенты многочлена:"_cp, false);
  console.Locate(20, 2);
  const long m = CoefficientCount(work);
  for (long k = 1; k <= m; ++k) {
    console.SetColour(colour::kBlack);
    console.WriteText(run.CoefficientLabels(k - 1 + first_label), false);
    console.SetColour(colour::kBlue);
    WriteNumber(console, roots(k), false);
    console.WriteText("  ", false);
  }
}

// One figure after its caption; " -" when it cannot be shown.
void ShowFigure(Console& console, int row, int column, bool shown, float value) {
  console.Locate(row, column);
  if (shown) {
    WriteNumber(console, value, true);
  } else {
    console.WriteText(" -", true);
  }
}

void ShowDeviationBlock(Console& console, const ApproximationWorkspace& work,
                        const ApproximationRunData& run) {
  const auto& figures = run.DeviationFigures;
  // Without points there is nothing to divide by: no figure at all.
  const bool absolute_shown = work.PointCount > 0;
  // One fitted value too near 0 clears the flag and turns both relative figures into " -".
  const bool relative_shown = absolute_shown && run.RelativeFiguresValid == 1;

  console.Locate(21, 2);
  console.SetColour(colour::kBrown);
  console.WriteText("Отклонения:    "_cp, false);
  console.SetColour(colour::kBlack);
  // This text starts at column 2 + 15 = 17 and its first caption takes 16 characters, up to column
  // 32; hence the figure at 33. The second caption ends at column 63, before the figure at 64.
  console.WriteText("ср.квадр. абс. -               ср.арифм. абс. -"_cp, true);
  console.WriteText("   макс. -                отн. -                         отн. -"_cp, true);

  console.SetColour(colour::kBlue);
  // The gap runs from column 33 to 47; a longer number would overwrite the next caption.
  ShowFigure(console, 21, 33, absolute_shown, figures(1));
  ShowFigure(console, 21, 64, absolute_shown, figures(3));
  ShowFigure(console, 22, 11, absolute_shown, figures(0));
  ShowFigure(console, 22, 33, relative_shown, figures(2));
  ShowFigure(console, 22, 64, relative_shown, figures(4));
}

}  // namespace

void ShowFitResults(Console& console, const ApproximationWorkspace& work,
                    const EquationRoots& roots, const ApproximationRunData& run) {
  ShowCoefficientRow(console, work, roots, run);
  ShowDeviationBlock(console, work, run);
}

}  // namespace slau
