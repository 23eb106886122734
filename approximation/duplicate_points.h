#pragma once

#include "approximation/approximation_run.h"
#include "shell/program.h"

namespace slau {

// Deletes every point equal in both X and Y to an earlier one, keeping the first and the order
// of the rest; redraws the table when a point went.
void RemoveDuplicatePoints(Program& program, ApproximationRun& run);

}  // namespace slau
