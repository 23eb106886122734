/*
 * Appending the blank before the WriteText call makes it count towards the fit.
 */
#include "console/numbers/write_number.h"

#include "console/numbers/number_format.h"

namespace slau {

void WriteNumber(Console& console, float value, bool line_end) {
  std::string item = FormatNumber(value);
  item += ' ';
  console.WriteText(item, line_end);
}

}  // namespace slau
