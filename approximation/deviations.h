#pragma once

#include "approximation/approximation_run.h"
#include "shell/program.h"

namespace slau {

// After a fit: the fitted value at every point, the five deviation figures and the plot
// ranges. Without points the figures stay 0 and the ranges keep their start values.
void ComputeDeviations(Program& program, ApproximationRun& run);

}  // namespace slau
