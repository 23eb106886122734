#pragma once
// Data that lives for one run of the approximation program: created when it starts, released
// when it returns to the main menu.

#include "console/checked_array.h"
#include "console/text/text.h"

namespace slau {

// Where the next point of the table goes while the table is typed or redrawn.
struct PointSlot {
  int Counter = 0;  // number of the point the slot belongs to
  int Row = 0;      // 7..19
  int XColumn = 0;  // 2, 21, 40, 59 once a block is open; -17 before the first
  int YColumn = 0;  // XColumn + 9
};

struct ApproximationRunData {
  CheckedVector<Text, 8> ApproximationTexts;  // fixed texts of the screen
  CheckedVector<Text, 6> CoefficientLabels;   // "Ao =", "A1 =" .. "A5 ="
  CheckedVector<float, 5> DeviationFigures;   // the figures of the last fit of this run
  float RelativeFiguresValid = 0;             // 1 when the relative figures can be shown
  PointSlot Slot;
};

// Indices of ApproximationTexts.
inline constexpr int kInputPromptText = 0;
inline constexpr int kOrderCaptionText = 1;
inline constexpr int kDeviationCaptionText = 2;
inline constexpr int kA0CaptionText = 3;
inline constexpr int kCorrectionTitleText = 4;
inline constexpr int kFirstMenuItemText = 5;  // items 1..3 are texts 5..7

// A run as it starts: the screen texts filled, labels empty, figures zero.
ApproximationRunData CreateRunData();

}  // namespace slau
