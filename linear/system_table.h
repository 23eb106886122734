#pragma once
// The coefficient table of the linear-system screen: column labels in row 8, the equation
// numbers in column 3, and a window of at most five table columns, each cell starting at column
// 13 times its window position.

#include "console/fields/table_cell_editor.h"
#include "linear/equation_workspace.h"

namespace slau {

class Console;

// The shown part of the table: columns first .. first + count - 1.
struct TableWindow {
  long first = 1;
  long count = 1;
};

inline constexpr long kWindowColumns = 5;

// All n + 1 columns while they fit in five, otherwise five from `first`.
TableWindow WindowFrom(long first, long n);

// The window's first column while the entry types table column `column`: the window slides on
// with the entry once it has passed its fifth column, which then stands in the last place.
inline long EntryWindowFirst(long column) {
  return column <= kWindowColumns ? 1 : column - kWindowColumns + 1;
}

// Screen column of a table column's cell start, for the window starting at `first`.
inline long CellStartColumn(long column, long first) {
  return 13 * (column - first + 1);
}
inline CellPosition CellStart(long row, long column, long first) {
  return {row + 8, CellStartColumn(column, first)};
}

// A1 .. A9, A0 for the unknowns 1..n, and "B  " for the right-hand side n + 1.
void SetColumnLabels(EquationWorkspace& equations, long n);

// The label of table column `column` above its cell, black on light grey.
void DrawColumnLabel(Console& console, const EquationWorkspace& equations, long column, long first);
// The number of equation `row` at column 3, brown on light grey.
void DrawEquationNumber(Console& console, long row);

}  // namespace slau
