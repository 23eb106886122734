#include "linear/coefficient_entry.h"

#include <cmath>

#include "console/display.h"
#include "console/fields/number_field.h"
#include "console/fields/table_cell_editor.h"
#include "console/text/colours.h"
#include "console/text/console.h"
#include "console/text/cp866.h"
#include "linear/system_table.h"

namespace slau {
namespace {

constexpr long kOrderRow = 5;
constexpr long kOrderColumn = 51;
constexpr long kFieldEnd = kOrderColumn + 10;  // the last column the number field blanks
constexpr long kLargestOrder = 10;

bool IsOrder(float value) {
  return value >= 1 && value <= kLargestOrder && std::floor(value) == value;
}

void WritePrompt(Console& console, long row) {
  console.Locate(row, 1);
  console.SetColour(colour::kBlinkingMagenta, colour::kLightGrey);
  console.WriteText("     Вводите:   "_cp, false);
}

// Cells the entry shows again rather than reads: rows above the current one, and the columns
// already typed in the current row when the window has slid on.
bool IsShownAgain(long q, long r, long first, long k) {
  return q < r || (first > 1 && k < 5);
}

}  // namespace

long ReadSystemOrder(Console& console, EquationWorkspace& equations) {
  WritePrompt(console, kOrderRow);
  console.SetColour(colour::kBlack, colour::kLightGrey);
  console.WriteText("Порядок системы "_cp, false);
  console.SetColour(colour::kBrown, colour::kLightGrey);
  console.WriteText("(не более 10) "_cp, false);
  console.SetColour(colour::kBlack, colour::kLightGrey);
  console.WriteText("N = ", false);

  float order = ReadNumberField(console);
  while (!IsOrder(order)) {
    // The typed text may have run on past the printed number: the row right of the field goes
    // back to the cleared screen, and the field blanks itself when it starts again.
    console.Locate(kOrderRow, kFieldEnd + 1);
    console.SetColour(colour::kRed, colour::kLightGrey);
    console.WriteBlanks(kScreenColumns - kFieldEnd);
    console.Locate(kOrderRow, kOrderColumn);
    order = ReadNumberField(console);
  }
  equations.SystemOrder = order;
  console.Locate(kOrderRow, 1);
  console.WriteBlanks(15);
  return static_cast<long>(order);
}

void EnterCoefficients(Console& console, EquationWorkspace& equations, long n) {
  WritePrompt(console, 7);
  console.SetColour(colour::kBlack, colour::kLightGrey);
  console.WriteText("Коэффициенты уравнений -"_cp, true);
  console.SetColour(colour::kBrown, colour::kLightGrey);
  console.WriteText(" Уравнение"_cp, false);
  SetColumnLabels(equations, n);

  const long pages = n < 5 ? 1 : n - 3;
  for (long r = 1; r <= n; ++r) {
    DrawEquationNumber(console, r);
    console.Locate(std::nullopt, std::nullopt, 1);
    for (long first = 1; first <= pages; ++first) {
      const TableWindow window = WindowFrom(first, n);
      for (long q = 1; q <= r; ++q) {
        for (long k = 1; k <= window.count; ++k) {
          const long j = first + k - 1;
          if (q == 1) DrawColumnLabel(console, equations, j, first);
          console.SetColour(colour::kBlue, colour::kLightGrey);
          const CellPosition cell = CellStart(q, j, first);
          if (IsShownAgain(q, r, first, k)) {
            DrawCell(console, cell, equations.CoefficientMatrix(q, j).ToSingle());
          } else {
            console.Locate(cell.row, cell.column);
            console.WriteBlanks(12);
            console.Locate(cell.row, cell.column, 1);
            equations.CoefficientMatrix(q, j) = ReadNumberField(console);
          }
        }
      }
    }
  }
  console.Locate(7, 1);
  console.WriteBlanks(15);
}

}  // namespace slau
