#pragma once

#include <cmath>
#include <limits>

namespace slau {

// The one rounding of an update to single. A value past the single range becomes the infinity
// of its sign, as IEEE rounding gives it, rather than an out-of-range conversion.
inline float RoundToSingle(double value) {
  constexpr double kOverflowThreshold = 0x1.ffffffp127;  // halfway between the largest and 2^128
  if (std::fabs(value) >= kOverflowThreshold) {
    constexpr float kInfinity = std::numeric_limits<float>::infinity();
    return value > 0 ? kInfinity : -kInfinity;
  }
  return static_cast<float>(value);
}

}  // namespace slau
