#include "approximation/point_correction.h"

#include "approximation/approximation_screen.h"
#include "console/colours.h"
#include "console/console.h"
#include "console/cp866.h"
#include "console/edited_number_field.h"
#include "console/keys.h"
#include "console/write_number.h"

namespace slau {
namespace {

struct Marker {
  long point = 1;   // 1..PointCount (1 also when there are no points)
  long column = 1;  // 1 X, 2 Y
  long ScreenRow() const { return (point - 1) % 12 + 7; }
  long ScreenColumn() const { return (point - 1) / 12 * 19 + 2 + 9 * (column - 1); }
};

void DrawMarkerCell(Console& console, const ApproximationWorkspace& work, const Marker& marker,
                    long background) {
  console.SetColour(colour::kBlue, background);
  console.Locate(marker.ScreenRow(), marker.ScreenColumn());
  console.WriteText(Blanks(8), true);
  console.Locate(marker.ScreenRow(), marker.ScreenColumn());
  WriteNumber(console, work.PointTable(marker.point, marker.column), true);
}

}  // namespace

void CorrectPoints(Console& console, ApproximationWorkspace& work,
                   const ApproximationRunData& run) {
  BlankRow(console, 4);
  BlankRow(console, 22);
  console.Locate(4, 1, 0);
  console.SetColour(colour::kBlinkingMagenta, colour::kCyan);
  console.WriteText(run.ApproximationTexts(kCorrectionTitleText), false);
  console.Locate(22, 5);
  console.SetColour(colour::kWhite, colour::kGreen);
  console.WriteText("  Движение маркера - стрелки. Ввод - Enter-число-Enter.  "_cp, false);
  console.WriteText("Выход - Esc.  "_cp, true);

  Marker marker;
  for (;;) {
    DrawMarkerCell(console, work, marker, colour::kLightGrey);
    Text key = console.WaitKey();
    while (key == kEnterKey) {
      console.Locate(marker.ScreenRow(), marker.ScreenColumn());
      work.PointTable(marker.point, marker.column) = EditNumberField(console, key);
      key = console.WaitKey();
    }
    DrawMarkerCell(console, work, marker, colour::kCyan);
    if (key == kEscKey) return;
    if (key == kDownKey) {
      if (marker.point < work.PointCount) ++marker.point;
    } else if (key == kUpKey) {
      if (marker.point != 1) --marker.point;
    } else if (key == kRightKey || key == kLeftKey) {
      marker.column = 3 - marker.column;
    }
  }
}

}  // namespace slau
