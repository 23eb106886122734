#pragma once
// The console colour numbers the approximation screens use.

namespace slau::colour {

inline constexpr long kBlack = 0;
inline constexpr long kBlue = 1;
inline constexpr long kGreen = 2;
inline constexpr long kCyan = 3;
inline constexpr long kRed = 4;
inline constexpr long kMagenta = 5;
inline constexpr long kBrown = 6;
inline constexpr long kLightGrey = 7;
inline constexpr long kWhite = 15;
inline constexpr long kBlinkingMagenta = 21;

}  // namespace slau::colour
