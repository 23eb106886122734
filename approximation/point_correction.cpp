#include "approximation/point_correction.h"

#include <cmath>

#include "approximation/approximation_screen.h"
#include "approximation/point_table.h"
#include "console/fields/edited_number_field.h"
#include "console/fields/table_cell_editor.h"
#include "console/numbers/write_number.h"
#include "console/text/colours.h"
#include "console/text/console.h"
#include "console/text/cp866.h"

namespace slau {
namespace {

// The point table under the marker: the X and Y cells of points 1..PointCount (point 1 also
// when there are none). The marked cell is blue on light grey in the table's cyan, values are
// typed in the edited field, and Left and Right go round the two columns.
class PointTable final : public MarkerTable {
 public:
  explicit PointTable(ApproximationWorkspace& work) : work_(work) {}

  long LastRow() const override {
    // Down moves while the point is below PointCount.
    return work_.PointCount > 1 ? static_cast<long>(std::ceil(work_.PointCount)) : 1;
  }
  long LastColumn() const override { return 2; }
  bool ColumnsWrap() const override { return true; }
  CellPosition CellStart(TableCell cell) const override {
    return {PointCellRow(cell.row), PointCellColumn(cell.row, cell.column)};
  }
  float CellValue(TableCell cell) const override { return work_.PointTable(cell.row, cell.column); }
  void StoreCellValue(TableCell cell, float value) override {
    work_.PointTable(cell.row, cell.column) = value;
  }
  void DrawMarkerCell(Console& console, CellPosition at, float value, bool marked) override {
    console.SetColour(colour::kBlue, marked ? colour::kLightGrey : colour::kCyan);
    console.Locate(at.row, at.column);
    console.WriteText(Blanks(8), true);
    console.Locate(at.row, at.column);
    WriteNumber(console, value, true);
  }
  float ReadCellValue(Console& console) override {
    Text ending_key;
    return EditNumberField(console, ending_key);
  }

 private:
  ApproximationWorkspace& work_;
};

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

  PointTable table(work);
  MarkerEditor marker(console, table);
  marker.RunMarkerLoop();
}

}  // namespace slau
