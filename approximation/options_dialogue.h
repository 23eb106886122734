#pragma once
// The options of a fit: the polynomial order, whether A0 is zero, absolute or relative
// deviations.

#include "approximation/approximation_run.h"
#include "shell/program.h"

namespace slau {

// The whole dialogue, with its confirmations and its two refusals of the order.
void AskOptions(Program& program, ApproximationRun& run);
// Only the deviation question, after the fit refused relative deviations: its message stays on
// row 22 until the next confirmation.
void AskDeviationKindAgain(Program& program, ApproximationRun& run);
// The options line on row 4 as it stands after the dialogue, drawn again after the graph.
void ShowOptionsLine(Program& program, const ApproximationRun& run);

}  // namespace slau
