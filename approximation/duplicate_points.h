#pragma once

#include "approximation/approximation_workspace.h"
#include "approximation/run_data.h"

namespace slau {

class Console;

// Deletes every point equal in both X and Y to an earlier one, keeping the first and the order
// of the rest; redraws the table when a point went.
void RemoveDuplicatePoints(Console& console, ApproximationWorkspace& work,
                           ApproximationRunData& run);

}  // namespace slau
