#include "linear/coefficient_correction.h"

#include "console/cp866.h"
#include "console/table_cell_editor.h"
#include "linear/system_screen.h"
#include "linear/system_table.h"
#include "shell/program.h"

namespace slau {
namespace {

// The coefficient table under the marker: a window of at most five columns that slides one
// column when the marker leaves it.
class CoefficientTable final : public MarkerTable {
 public:
  CoefficientTable(Program& program, long n) : program_(program), n_(n) {}

  long LastRow() const override { return n_; }
  long LastColumn() const override { return n_ + 1; }
  CellPosition CellStart(TableCell cell) const override {
    return slau::CellStart(cell.row, cell.column, first_);
  }
  float CellValue(TableCell cell) const override {
    return program_.equations.CoefficientMatrix(cell.row, cell.column);
  }
  void StoreCellValue(TableCell cell, float value) override {
    program_.equations.CoefficientMatrix(cell.row, cell.column) = value;
  }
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
    Console& console = program_.console;
    const TableWindow window = WindowFrom(first_, n_);
    for (long j = window.first; j < window.first + window.count; ++j) {
      DrawColumnLabel(console, program_.equations, j, first_);
    }
    for (long i = 1; i <= n_; ++i) {
      DrawEquationNumber(console, i);
      console.SetColour(1, 7);
      for (long j = window.first; j < window.first + window.count; ++j) {
        DrawCell(console, CellStart({i, j}), CellValue({i, j}));
      }
    }
  }

 private:
  Program& program_;
  long n_;
  long first_ = 1;
};

}  // namespace

bool AskForCorrection(Program& program) {
  Console& console = program.console;
  console.Locate(22, 10);
  console.SetColour(15, 2);
  console.WriteText("  Ввод закончен. Будем корректировать коэффициенты (Y/N) ?  "_cp, false);
  const Text key = console.WaitKey();
  return key == "Y" || key == "y";
}

void CorrectCoefficients(Program& program, long n) {
  Console& console = program.console;
  console.Locate(7, 1, 0);
  console.SetColour(21, 7);
  console.WriteText(" Корректировка:"_cp, false);
  ClearHintLine(console);
  console.Locate(22, 5);
  console.SetColour(15, 2);
  console.WriteText("  Движение маркера - стрелки. Ввод - Enter-число-Enter.  Выход - Esc.  "_cp,
                    false);
  console.SetColour(1, 7);

  CoefficientTable table(program, n);
  table.Draw();
  MarkerEditor marker(console, table);
  marker.RunMarkerLoop();
}

}  // namespace slau
