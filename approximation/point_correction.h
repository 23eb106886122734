#pragma once

#include "approximation/approximation_run.h"
#include "shell/program.h"

namespace slau {

// The correction mode: a marker walked over the X and Y cells with the arrows, Enter re-types
// the marked cell, Esc ends.
void CorrectPoints(Program& program, ApproximationRun& run);

}  // namespace slau
