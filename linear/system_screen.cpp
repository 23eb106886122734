#include "linear/system_screen.h"

#include <string_view>

#include "console/text/colours.h"
#include "console/text/console.h"
#include "console/text/cp866.h"

namespace slau {
namespace {

void WriteAt(Console& console, long row, long column, std::string_view text) {
  console.Locate(row, column);
  console.WriteText(text, false);
}

}  // namespace

void DrawSystemHeader(Console& console) {
  console.SetColour(colour::kRed, colour::kLightGrey);
  console.ClearScreen();
  WriteAt(console, 1, 9, "РЕШЕНИЕ СИСТЕМЫ ЛИНЕЙНЫХ АЛГЕБРАИЧЕСКИХ УРАВНЕНИЙ N-го порядка"_cp);
  console.SetColour(colour::kBlack, colour::kLightGrey);
  WriteAt(console, 3, 9, "A1j*X1 + A2j*X2 + A3j*X3 + ...... + ANj*XN  = Bj ,      j = 1,2,...,N");
  // One pass over the pattern's terms rewrites their "j", "*" and "+" in their own colours; the
  // dotted term at column 38 has neither "j" nor "*", and the last term no "+".
  for (long column = 11; column <= 65; column += 9) {
    if (column != 38) {
      console.SetColour(colour::kBrown, colour::kLightGrey);
      WriteAt(console, 3, column, "j");
    }
    if (column < 38 || column == 47) {
      console.SetColour(colour::kBlue, colour::kLightGrey);
      WriteAt(console, 3, column + 1, "*");
    }
    if (column < 47) {
      console.SetColour(colour::kBlue, colour::kLightGrey);
      WriteAt(console, 3, column + 5, "+");
    }
  }
  console.SetColour(colour::kBlue, colour::kLightGrey);
  WriteAt(console, 3, 53, "=");
}

void ClearHintLine(Console& console) {
  console.SetColour(colour::kBlue, colour::kLightGrey);
  console.Locate(22, 1);
  console.WriteBlanks(79);
}

}  // namespace slau
