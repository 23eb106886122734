#pragma once

#include <cmath>

namespace slau {

// A position or count taken from a single: the nearest whole number, halves to even. Values
// beyond the 32-bit range (and NaN) come back as the nearest end of that range (NaN as the low
// end), so every caller range-checks an ordinary integer.
inline long RoundToWhole(double value) {
  if (std::isnan(value)) return -2147483648L;
  if (value >= 2147483647.0) return 2147483647L;
  if (value <= -2147483648.0) return -2147483648L;
  return static_cast<long>(std::nearbyint(value));
}

}  // namespace slau
