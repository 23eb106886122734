#pragma once

#include "approximation/approximation_workspace.h"
#include "approximation/run_data.h"
#include "console/result_records.h"
#include "linear/equation_workspace.h"

namespace slau {

// The numbers of a fit as its results screen shows them, after ComputeDeviations; solved tells
// whether the normal equations had a solution (else no coefficients).
FitResult MakeFitResult(const ApproximationWorkspace& work, const EquationRoots& roots,
                        const ApproximationRunData& run, bool solved);

}  // namespace slau
