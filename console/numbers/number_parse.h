#pragma once
// The value of a typed number. Never fails: text that is not a number gives 0.

#include <string_view>

namespace slau {

// Blanks, tabs, line feeds and carriage returns are skipped anywhere; an optional sign, digits
// with at most one point (18 significant digits count), an optional exponent ("E" or "D", any
// case, optional sign, digits; no digits means 0). The scan stops at the first character that
// does not fit. The decimal value goes through double to the nearest single; a value beyond
// the single range gives the largest single of its sign.
float ParseNumber(std::string_view text);

}  // namespace slau
