#pragma once
// The point table on the screen: four blocks of twelve rows, X and Y cells side by side.

#include "approximation/approximation_workspace.h"
#include "approximation/run_data.h"
#include "console/text/text.h"

namespace slau {

class Console;

// The table's layout: point k lies in block (k - 1) / 12, row 7 + (k - 1) % 12; the blocks start
// at columns 2, 21, 40 and 59, each with its X cell there and its Y cell 9 columns right.
inline constexpr int kBlockRows = 12;
inline constexpr int kBlockWidth = 19;
inline constexpr int kFirstPointRow = 7;
inline constexpr int kFirstXColumn = 2;
inline constexpr int kYCellOffset = 9;

// The screen row and the start column of point k's X cell (column 1) or Y cell (column 2).
inline long PointCellRow(long point) {
  return (point - 1) % kBlockRows + kFirstPointRow;
}
inline long PointCellColumn(long point, long column) {
  return (point - 1) / kBlockRows * kBlockWidth + kFirstXColumn + kYCellOffset * (column - 1);
}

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
