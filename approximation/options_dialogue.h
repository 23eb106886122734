#pragma once
// The options of a fit: the polynomial order, whether A0 is zero, absolute or relative
// deviations.

#include "approximation/approximation_workspace.h"
#include "approximation/run_data.h"

namespace slau {

class Console;

// The whole dialogue, with its confirmations and its two refusals of the order.
void AskOptions(Console& console, ApproximationWorkspace& work, const ApproximationRunData& run);
// Only the deviation question, after the fit refused relative deviations: its message stays on
// row 22 until the next confirmation.
void AskDeviationKindAgain(Console& console, ApproximationWorkspace& work,
                           const ApproximationRunData& run);
// The options line on row 4 as it stands after the dialogue, drawn again after the graph.
void ShowOptionsLine(Console& console, const ApproximationWorkspace& work,
                     const ApproximationRunData& run);

}  // namespace slau
