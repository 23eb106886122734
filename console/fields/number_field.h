#pragma once
// The number field of the table cells: one number typed key by key at the cursor, without
// editing, converted and shown again in the number format when Enter ends it.

#include <string_view>

namespace slau {

class Console;

// The characters a number field takes: "-", ".", "/", the digits and the capital "E" (every key
// text above "," and below ":" in code order, or "E").
bool IsNumberFieldCharacter(std::string_view key);

// Reads one number from the cursor position: blanks the 12-column cell field (one column left of
// the cursor to ten right of it), echoes the accepted characters, and on Enter prints the value
// from the start column with the cursor hidden. Characters that would pass column 80 are refused.
float ReadNumberField(Console& console);

}  // namespace slau
