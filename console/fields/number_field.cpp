/*
 * Gathers accepted keys in typed while echoing them rightwards from the start column, then on
 * Enter parses the text and prints the value from that column. Other keys have no effect, so a
 * typed character cannot be taken back.
 */
#include "console/fields/number_field.h"

#include <algorithm>

#include "console/display.h"
#include "console/numbers/number_parse.h"
#include "console/numbers/write_number.h"
#include "console/text/colours.h"
#include "console/text/console.h"
#include "console/text/keys.h"
#include "console/text/text.h"

namespace slau {

bool IsNumberFieldCharacter(std::string_view key) {
  return (CompareTexts(key, ",") > 0 && CompareTexts(key, ":") < 0) || key == "E";
}

float ReadNumberField(Console& console) {
  const long row = console.CursorRow();
  const long start_column = console.CursorColumn();
  long column = start_column;
  Text typed;

  console.SetColour(colour::kBlue, colour::kLightGrey);
  console.Locate(row, start_column - 1);
  console.WriteBlanks(12);
  for (;;) {
    // Once column 80 is filled the cursor waits on it, as after any write into the last column.
    console.Locate(row, std::min<long>(column, kScreenColumns), 1);
    const Text key = console.WaitKey();
    if (IsNumberFieldCharacter(key)) {
      // From start column 75 six characters fill columns 75 to 80; column is then 81, and further
      // ones are neither shown nor added to typed, though Enter still ends the field.
      if (column > kScreenColumns) continue;
      console.WriteText(key, false);
      ++column;
      typed += key;
    } else if (key == kEnterKey) {
      const float value = ParseNumber(typed);
      console.Locate(row, start_column, 0);
      WriteNumber(console, value, false);
      return value;
    }
  }
}

}  // namespace slau
