#include "approximation/run_approximation.h"

#include "approximation/approximation_run.h"
#include "approximation/approximation_screen.h"
#include "approximation/deviations.h"
#include "approximation/duplicate_points.h"
#include "approximation/fit_results.h"
#include "approximation/graph.h"
#include "approximation/options_dialogue.h"
#include "approximation/point_correction.h"
#include "approximation/point_table.h"
#include "approximation/polynomial_fit.h"
#include "approximation/results_menu.h"
#include "shell/program.h"

namespace slau {

void RunApproximation(Program& program) {
  Console& console = program.console;
  // The texts, labels and figures of this run go when it returns.
  ApproximationRun run = CreateApproximationRun();
  DrawApproxHeader(console, run);
  program.approximation.GraphSaved = 0;

  bool correct = IsKey(EnterPoints(program, run), 'Y', 'y');
  if (!correct) RemoveDuplicatePoints(program, run);
  for (;;) {
    if (correct) CorrectPoints(program, run);
    AskOptions(program, run);
    while (!FitPolynomial(program, run)) AskDeviationKindAgain(program, run);
    ComputeDeviations(program, run);

    int item = kGraphItem;
    for (;;) {
      ShowFitResults(program, run);
      item = ResultsMenu(console, run);
      if (item != kGraphItem) break;
      ShowGraph(program);
      DrawApproxHeader(console, run);
      RedrawPointTable(program, run);
      ShowOptionsLine(program, run);
    }
    if (item == kLeaveItem) return;

    // Back to the correction: the table stays, rows 19 to 25 are cleared.
    BlankRow(console, 3);
    console.SetTextWindow(19, 24);
    console.ClearScreen();
    console.ResetTextWindow();
    correct = true;
  }
}

}  // namespace slau
