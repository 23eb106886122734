/*
 * Runs a marker over a table whose layout, values and storage come from MarkerTable. Each round of
 * the loop draws the marked cell, waits for a key, lets Enter retype the value in place, and
 * redraws the cell unmarked before the key moves the marker or ends the loop.
 */
#include "console/fields/table_cell_editor.h"

#include "console/fields/number_field.h"
#include "console/numbers/write_number.h"
#include "console/text/colours.h"
#include "console/text/console.h"
#include "console/text/keys.h"

namespace slau {

void DrawCell(Console& console, CellPosition at, float value) {
  console.Locate(at.row, at.column - 1);
  console.WriteBlanks(12);
  console.Locate(at.row, at.column);
  WriteNumber(console, value, false);
}

void MarkerTable::DrawMarkerCell(Console& console, CellPosition at, float value, bool marked) {
  console.SetColour(colour::kBlue, marked ? colour::kCyan : colour::kLightGrey);
  DrawCell(console, at, value);
}

float MarkerTable::ReadCellValue(Console& console) {
  return ReadNumberField(console);
}

void MarkerEditor::ShowMarker() {
  shown_at_ = table_.CellStart(cell_);
  table_.DrawMarkerCell(console_, shown_at_, table_.CellValue(cell_), true);
}

void MarkerEditor::HideMarker() {
  // The value is fetched again rather than remembered, so one just stored after Enter is what
  // stays on the screen.
  table_.DrawMarkerCell(console_, shown_at_, table_.CellValue(cell_), false);
}

void MarkerEditor::RunMarkerLoop() {
  for (;;) {
    ShowMarker();
    Text key = console_.WaitKey();
    // A re-entered cell keeps the colours of the number field; the marker comes back with the
    // next key that moves or redraws it.
    while (key == kEnterKey) {
      const CellPosition start = table_.CellStart(cell_);
      console_.Locate(start.row, start.column);
      table_.StoreCellValue(cell_, table_.ReadCellValue(console_));
      key = console_.WaitKey();
    }
    // This must come before cell_ changes or the table slides: HideMarker pairs the value of cell_
    // with the position saved in shown_at_.
    HideMarker();
    if (key == kEscKey) return;
    if (key == kDownKey && cell_.row != table_.LastRow()) ++cell_.row;
    if (key == kUpKey && cell_.row != 1) --cell_.row;
    if (key == kRightKey) {
      if (cell_.column != table_.LastColumn()) {
        ++cell_.column;
        table_.FollowColumn(cell_.column);
      } else if (table_.ColumnsWrap()) {
        cell_.column = 1;
        table_.FollowColumn(cell_.column);
      }
    }
    if (key == kLeftKey) {
      if (cell_.column != 1) {
        --cell_.column;
        table_.FollowColumn(cell_.column);
      } else if (table_.ColumnsWrap()) {
        // With four columns, Left on column 1 gives column 4. Without wrapping cell_ stays as it
        // is and the next round marks the same cell again.
        cell_.column = table_.LastColumn();
        table_.FollowColumn(cell_.column);
      }
    }
  }
}

}  // namespace slau
