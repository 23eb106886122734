#pragma once
// The approximation program's numeric key-in: an 8-column field at the cursor in which Left and
// Right move over the typed text and a typed character overwrites the one under the cursor.

#include "console/text/console.h"
#include "console/text/text.h"

namespace slau {

// Reads one number at the cursor and shows it from the field's first column in blue, cursor
// hidden. Ends on Enter or End; key receives the ending key so that the caller can tell them
// apart. Characters stop being taken where the next one would pass column 80.
float EditNumberField(Console& console, Text& key);

}  // namespace slau
