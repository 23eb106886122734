#pragma once

#include "approximation/approximation_workspace.h"
#include "approximation/run_data.h"

namespace slau {

class Console;

// The correction mode: a marker walked over the X and Y cells with the arrows, Enter re-types
// the marked cell, Esc ends.
void CorrectPoints(Console& console, ApproximationWorkspace& work, const ApproximationRunData& run);

}  // namespace slau
