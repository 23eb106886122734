#pragma once
// The text of a single as every screen shows it: a sign position, then at most seven
// significant digits in fixed or exponent form.

#include <string>

namespace slau {

// The number text without the trailing blank: " 12.5", "-.25", " 1.234568E+07", " 0".
// Non-finite values (only overflow produces them) give " Inf", "-Inf" and " NaN".
std::string FormatNumber(float value);

}  // namespace slau
