#pragma once
// The keys that type a number into a number field: the shortest text of the field's characters
// that ParseNumber reads back as the very same single.

#include <string>

namespace slau {

// Digits, at most one point, "E" and "-" only (the field takes no "+"). Negative zero gives
// "0": nothing typed gives a negative zero. The value must be finite.
std::string ShortestNumberText(float value);

}  // namespace slau
