#pragma once
// The point table on the screen: four blocks of twelve rows, X and Y cells side by side.

#include "approximation/approximation_workspace.h"
#include "approximation/run_data.h"
#include "console/text.h"

namespace slau {

class Console;

// Moves the slot to the next point, opening a block (header, separator) at points 1, 13, 25
// and 37, and places the cursor on the slot's X cell.
void NextPointSlot(Console& console, PointSlot& slot);
// Types the table until End or the 48th point, then asks whether to correct it; returns the
// answer key.
Text EnterPoints(Console& console, ApproximationWorkspace& work, ApproximationRunData& run);
// Draws the points again from the first block; the slot is left after the last point.
void RedrawPointTable(Console& console, const ApproximationWorkspace& work,
                      ApproximationRunData& run);

}  // namespace slau
