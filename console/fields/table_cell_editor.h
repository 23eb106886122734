#pragma once
// The marker editor over a table of number cells: the arrow keys move a highlighted cell, Enter
// types the marked cell's value again, Esc ends the correction. Both programs' corrections run
// this one loop; the table says how its cells look and how a value is typed.

namespace slau {

class Console;

// A cell on the screen: its row and the column of its value's sign position.
struct CellPosition {
  long row = 0;
  long column = 0;
};

// Blanks the cell's 12-column field (one column left of the start to ten right of it) and prints
// the value from the start, in the colours currently set. The cursor visibility is kept.
void DrawCell(Console& console, CellPosition at, float value);

// A cell of the table, 1-based.
struct TableCell {
  long row = 1;
  long column = 1;
};

// The table under the marker, as the calling screen lays it out. The defaults are those of the
// linear system's table: 12-column cells, the marker blue on cyan over blue on light grey, values
// typed in the number field, and no wrapping.
class MarkerTable {
 public:
  virtual long LastRow() const = 0;
  virtual long LastColumn() const = 0;
  virtual CellPosition CellStart(TableCell cell) const = 0;
  virtual float CellValue(TableCell cell) const = 0;
  virtual void StoreCellValue(TableCell cell, float value) = 0;
  // The marker moved to another column: slide the shown part of the table after it when needed.
  virtual void FollowColumn(long /*column*/) {}
  // True when Left on the first column goes to the last and Right on the last to the first.
  virtual bool ColumnsWrap() const { return false; }
  // Draws the cell's value at its start, with the marker or without it.
  virtual void DrawMarkerCell(Console& console, CellPosition at, float value, bool marked);
  // Reads the cell's new value with the cursor at the cell's start.
  virtual float ReadCellValue(Console& console);

 protected:
  ~MarkerTable() = default;
};

class MarkerEditor {
 public:
  MarkerEditor(Console& console, MarkerTable& table) : console_(console), table_(table) {}

  // Draws the current cell with the marker.
  void ShowMarker();
  // Draws the cell last shown with the marker without it.
  void HideMarker();
  // Moves the marker until Esc; the table is expected on the screen already.
  void RunMarkerLoop();

  TableCell current_cell() const { return cell_; }

 private:
  Console& console_;
  MarkerTable& table_;
  TableCell cell_;
  CellPosition shown_at_;
};

}  // namespace slau
