#pragma once

#include "console/text/console.h"

namespace slau {

// Writes the number text and one blank as one item under the fit rule, then the line end when
// asked for.
void WriteNumber(Console& console, float value, bool line_end);

}  // namespace slau
