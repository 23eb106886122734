#pragma once

#include "approximation/run_data.h"
#include "console/text/console.h"

namespace slau {

inline constexpr int kGraphItem = 1;
inline constexpr int kCorrectionItem = 2;
inline constexpr int kLeaveItem = 3;

// The three items on row 23, opened on the correction item; Left and Right move round the
// items, Enter returns the highlighted one.
int ResultsMenu(Console& console, const ApproximationRunData& run);

}  // namespace slau
