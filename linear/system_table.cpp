/*
 * Lays out the coefficient table: which columns are visible, what they are called and where labels
 * and equation numbers go. Labels must be set before they are drawn, since drawing only reads them
 * from the workspace.
 */
#include "linear/system_table.h"

#include "console/numbers/write_number.h"
#include "console/text/colours.h"
#include "console/text/console.h"
#include "console/text/text.h"

namespace slau {

TableWindow WindowFrom(long first, long n) {
  // From first = 1, n = 3 gives 4 columns and n = 4 gives 5. With n = 6 and first = 3 the window
  // is columns 3 to 7, ending at the right-hand side.
  return {first, first + 3 > n ? n + 1 : kWindowColumns};
}

void SetColumnLabels(EquationWorkspace& equations, long n) {
  // Column 10 is "A0": its character code j + 38 is the digit 0, as j + 48 is the digit j below.
  for (long j = 1; j <= n; ++j) {
    Text label = CharText('A');
    label += CharText(j <= 9 ? j + 48 : j + 38);
    equations.ColumnLabels(j) = label;
  }
  equations.ColumnLabels(n + 1) = "B  ";
}

void DrawColumnLabel(Console& console, const EquationWorkspace& equations, long column,
                     long first) {
  console.Locate(8, CellStartColumn(column, first) + 1);
  console.SetColour(colour::kBlack, colour::kLightGrey);
  console.WriteText(equations.ColumnLabels(column), false);
}

void DrawEquationNumber(Console& console, long row) {
  console.Locate(row + 8, 3);
  console.SetColour(colour::kBrown, colour::kLightGrey);
  WriteNumber(console, static_cast<float>(row), false);
}

}  // namespace slau
