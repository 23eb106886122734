#pragma once

#include "approximation/approximation_run.h"
#include "shell/program.h"

namespace slau {

// The coefficient row on rows 19-20 and the deviation block on rows 21-22, with the figures as
// they stand.
void ShowFitResults(Program& program, const ApproximationRun& run);

}  // namespace slau
