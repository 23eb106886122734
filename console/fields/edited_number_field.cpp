/*
 * An overwrite editor on one screen row: typed mirrors the echoed text, and column - first serves
 * as the index into it. Accepted keys change the text or move the cursor within it; once Enter or
 * End leaves the loop, the text is parsed and the value printed from the first column.
 */
#include "console/fields/edited_number_field.h"

#include <algorithm>

#include "console/display.h"
#include "console/fields/number_field.h"
#include "console/numbers/number_parse.h"
#include "console/numbers/write_number.h"
#include "console/text/colours.h"
#include "console/text/keys.h"

namespace slau {
namespace {

constexpr long kFieldWidth = 8;

}  // namespace

float EditNumberField(Console& console, Text& key) {
  const long row = console.CursorRow();
  const long first = console.CursorColumn();
  long column = first;
  Text typed;

  console.Locate(row, column);
  console.WriteText(Blanks(kFieldWidth), false);
  console.SetColour(colour::kBlack);
  for (;;) {
    // Once column 80 is filled the cursor waits on it, as after any write into the last column.
    console.Locate(row, std::min<long>(column, kScreenColumns), 1);
    key = console.WaitKey();
    const long offset = column - first;
    if (IsNumberFieldCharacter(key)) {
      if (column > kScreenColumns) continue;
      console.WriteText(key, false);
      // Left stops at first and Right at the end of the text, so offset stays within
      // 0..typed.size() and the indexed write is in range. After "12" and one Left, offset is 1
      // and "5" gives "15".
      if (offset == static_cast<long>(typed.size())) {
        typed += key;
      } else {
        typed[offset] = key[0];
      }
      ++column;
    } else if (key == kLeftKey) {
      if (column != first) --column;
    } else if (key == kRightKey) {
      if (offset != static_cast<long>(typed.size())) ++column;
    } else if (key == kEnterKey || key == kEndKey) {
      break;
    }
  }

  const float value = ParseNumber(typed);
  console.SetColour(colour::kBlue);
  console.Locate(row, first, 0);
  WriteNumber(console, value, false);
  return value;
}

}  // namespace slau
