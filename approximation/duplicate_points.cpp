#include "approximation/duplicate_points.h"

#include "approximation/point_table.h"
#include "console/numbers/rounding.h"
#include "console/text/colours.h"
#include "console/text/console.h"

namespace slau {
namespace {

// Finds the first point j > i equal to an earlier point i and deletes it; false when the
// points are all different.
bool DeleteFirstRepeat(ApproximationWorkspace& work) {
  auto& table = work.PointTable;
  for (long i = 1; i <= RoundToWhole(work.PointCount); ++i) {
    for (long j = i + 1; j <= RoundToWhole(work.PointCount); ++j) {
      if (table(j, 1) != table(i, 1) || table(j, 2) != table(i, 2)) continue;
      // The row after the last point moves into the last point's row.
      for (long k = j; k <= RoundToWhole(work.PointCount); ++k) {
        table(k, 1) = table(k + 1, 1);
        table(k, 2) = table(k + 1, 2);
      }
      work.PointCount -= 1;
      return true;
    }
  }
  return false;
}

}  // namespace

void RemoveDuplicatePoints(Console& console, ApproximationWorkspace& work,
                           ApproximationRunData& run) {
  const float count_before = work.PointCount;
  while (DeleteFirstRepeat(work)) {
  }
  if (work.PointCount == count_before) return;

  console.SetColour(colour::kBlue, colour::kCyan);
  console.SetTextWindow(6, 18);
  console.ClearScreen();
  console.ResetTextWindow();
  RedrawPointTable(console, work, run);
}

}  // namespace slau
