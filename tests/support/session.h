#pragma once
// Runs the whole program in-process on the headless console with scripted keys, and reads the
// resulting screen back for assertions.

#include <cstdint>
#include <string>
#include <string_view>

#include "console/display.h"

namespace slau::testing {

struct SessionResult {
  Display display;  // the display when the program ended
  int status = 0;   // 0 when the keys ran out, 1 after a fatal report
};

// Runs the program from its start with the keys (key notation) until they run out. The working
// directory is left as it is.
SessionResult RunSession(std::string_view key_notation);

// The glyphs of a row (1-based), as UTF-8; with a column and a length, part of it.
std::string RowText(const Display& display, int row);
std::string RowText(const Display& display, int row, int column, int length);
// Attribute byte (bit 7 blink, bits 6-4 background, bits 3-0 foreground) of one cell.
std::uint8_t AttributeAt(const Display& display, int row, int column);
// True when every cell of row, columns first..last has the attribute.
bool RowHasAttribute(const Display& display, int row, int first, int last, std::uint8_t attribute);

}  // namespace slau::testing
