#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

namespace slau {

// A position or count taken from a single: the nearest whole number, halves to even. Values
// beyond the 32-bit range (and NaN) come back as the nearest end of that range (NaN as the low
// end), so every caller range-checks an ordinary integer; it fits a long on every target.
inline long RoundToWhole(double value) {
  constexpr long kLowest = std::numeric_limits<std::int32_t>::min();
  constexpr long kHighest = std::numeric_limits<std::int32_t>::max();
  if (std::isnan(value)) return kLowest;
  if (value >= kHighest) return kHighest;
  if (value <= kLowest) return kLowest;
  return static_cast<long>(std::nearbyint(value));
}

}  // namespace slau
