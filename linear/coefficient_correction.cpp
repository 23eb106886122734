/*
 * Lets the user correct the coefficients of an entered system on screen. CorrectCoefficients
 * writes the prompts, draws the table and hands it to a MarkerEditor, which reaches the numbers
 * through the MarkerTable overrides. Stored values go straight into the caller's
 * EquationWorkspace, with no copy kept here to cancel from.
 */
#include "linear/coefficient_correction.h"

#include "console/fields/table_cell_editor.h"
#include "console/text/colours.h"
#include "console/text/console.h"
#include "console/text/cp866.h"
#include "linear/system_screen.h"
#include "linear/system_table.h"

namespace slau {
namespace {

// The coefficient table under the marker: a window of at most five columns that slides one
// column when the marker leaves it.
class CoefficientTable final : public MarkerTable {
 public:
  CoefficientTable(Console& console, EquationWorkspace& equations, long n)
      : console_(console), equations_(equations), n_(n) {}

  long LastRow() const override { return n_; }
  long LastColumn() const override { return n_ + 1; }
  // The slau:: prefix is needed: inside the class the member's own name hides the free function.
  CellPosition CellStart(TableCell cell) const override {
    return slau::CellStart(cell.row, cell.column, first_);
  }
  float CellValue(TableCell cell) const override {
    return equations_.CoefficientMatrix(cell.row, cell.column).ToSingle();
  }
  void StoreCellValue(TableCell cell, float value) override {
    equations_.CoefficientMatrix(cell.row, cell.column) = value;
  }
  // The window covers first_ to first_ + 4. With first_ = 1, column 6 gives 6 - 1 > 4, so first_
  // becomes 2 and columns 2 to 6 show. One call slides one column at most, so the marker must not
  // jump further past the edge.
  void FollowColumn(long column) override {
    if (column - first_ > 4) {
      ++first_;
      Draw();
    } else if (column < first_) {
      --first_;
      Draw();
    }
  }

  void Draw() {
    const TableWindow window = WindowFrom(first_, n_);
    for (long j = window.first; j < window.first + window.count; ++j) {
      DrawColumnLabel(console_, equations_, j, first_);
    }
    for (long i = 1; i <= n_; ++i) {
      DrawEquationNumber(console_, i);
      console_.SetColour(colour::kBlue, colour::kLightGrey);
      for (long j = window.first; j < window.first + window.count; ++j) {
        DrawCell(console_, CellStart({i, j}), CellValue({i, j}));
      }
    }
  }

 private:
  Console& console_;
  EquationWorkspace& equations_;
  long n_;
  // Leftmost column shown, counted from 1.
  long first_ = 1;
};

}  // namespace

bool AskForCorrection(Console& console) {
  console.Locate(22, 10);
  console.SetColour(colour::kWhite, colour::kGreen);
  console.WriteText("  Ввод закончен. Будем корректировать коэффициенты (Y/N) ?  "_cp, false);
  const Text key = console.WaitKey();
  // Only the Latin letter in either case agrees; any other key, Enter included, means no.
  return key == "Y" || key == "y";
}

void CorrectCoefficients(Console& console, EquationWorkspace& equations, long n) {
  console.Locate(7, 1, 0);
  console.SetColour(colour::kBlinkingMagenta, colour::kLightGrey);
  console.WriteText(" Корректировка:"_cp, false);
  ClearHintLine(console);
  console.Locate(22, 5);
  console.SetColour(colour::kWhite, colour::kGreen);
  console.WriteText("  Движение маркера - стрелки. Ввод - Enter-число-Enter.  Выход - Esc.  "_cp,
                    false);
  console.SetColour(colour::kBlue, colour::kLightGrey);

  CoefficientTable table(console, equations, n);
  // The first drawing has to be asked for, since FollowColumn redraws only when the window slides.
  table.Draw();
  MarkerEditor marker(console, table);
  marker.RunMarkerLoop();
}

}  // namespace slau
