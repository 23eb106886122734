/*
 * Runs one session: points are entered, optionally corrected, fitted under the chosen options, and
 * then examined from the results menu. The outer loop is one fit; the inner loop returns to the
 * menu after each graph without fitting again. Choosing correction repeats the outer loop with the
 * same points.
 */
#include "approximation/run_approximation.h"

#include "approximation/approximation_screen.h"
#include "approximation/deviations.h"
#include "approximation/duplicate_points.h"
#include "approximation/fit_record.h"
#include "approximation/fit_results.h"
#include "approximation/graph.h"
#include "approximation/options_dialogue.h"
#include "approximation/point_correction.h"
#include "approximation/point_table.h"
#include "approximation/polynomial_fit.h"
#include "approximation/results_menu.h"
#include "approximation/run_data.h"
#include "console/text/console.h"

namespace slau {

void RunApproximation(Console& console, ApproximationWorkspace& work, EquationWorkspace& equations,
                      SavedPictures& pictures) {
  // The texts, labels and figures of this run go when it returns.
  ApproximationRunData run = CreateRunData();
  DrawApproxHeader(console, run);
  work.GraphSaved = 0;

  bool correct = IsKey(EnterPoints(console, work, run), 'Y', 'y');
  if (!correct) RemoveDuplicatePoints(console, work, run);
  for (;;) {
    if (correct) CorrectPoints(console, work, run);
    AskOptions(console, work, run);
    bool solved = false;
    // Only the deviation kind is asked again, as the order and A0 did not cause the refusal.
    while (!FitPolynomial(console, work, equations, run, &solved)) {
      AskDeviationKindAgain(console, work, run);
    }
    // Needs the coefficients the fit has just left in RootVector.
    ComputeDeviations(work, equations.RootVector, run);
    console.platform().ResultReached(MakeFitResult(work, equations.RootVector, run, solved));

    int item = kGraphItem;
    for (;;) {
      ShowFitResults(console, work, equations.RootVector, run);
      item = ResultsMenu(console, run);
      if (item != kGraphItem) break;
      ShowGraph(console, work, equations.RootVector, pictures);
      // The header, points and options line are redrawn after the graph; the results row follows
      // at the top of the loop.
      DrawApproxHeader(console, run);
      RedrawPointTable(console, work, run);
      ShowOptionsLine(console, work, run);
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
