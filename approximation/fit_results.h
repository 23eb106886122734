#pragma once

#include "approximation/approximation_workspace.h"
#include "approximation/run_data.h"
#include "linear/equation_workspace.h"

namespace slau {

class Console;

// The coefficient row on rows 19-20 and the deviation block on rows 21-22, with the figures as
// they stand.
void ShowFitResults(Console& console, const ApproximationWorkspace& work,
                    const EquationRoots& roots, const ApproximationRunData& run);

}  // namespace slau
