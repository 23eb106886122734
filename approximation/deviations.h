#pragma once

#include "approximation/approximation_workspace.h"
#include "approximation/run_data.h"
#include "linear/equation_workspace.h"

namespace slau {

// After a fit: the fitted value at every point, the five deviation figures and the plot
// ranges. Without points the figures stay 0 and the ranges keep their start values.
void ComputeDeviations(ApproximationWorkspace& work, const EquationRoots& roots,
                       ApproximationRunData& run);

}  // namespace slau
