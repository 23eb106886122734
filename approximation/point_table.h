#pragma once
// The point table on the screen: four blocks of twelve rows, X and Y cells side by side.

#include "approximation/approximation_run.h"
#include "shell/program.h"

namespace slau {

// Moves the slot to the next point, opening a block (header, separator) at points 1, 13, 25
// and 37, and places the cursor on the slot's X cell.
void NextPointSlot(Console& console, PointSlot& slot);
// Types the table until End or the 48th point, then asks whether to correct it; returns the
// answer key.
Text EnterPoints(Program& program, ApproximationRun& run);
// Draws the points again from the first block; the slot is left after the last point.
void RedrawPointTable(Program& program, ApproximationRun& run);

}  // namespace slau
