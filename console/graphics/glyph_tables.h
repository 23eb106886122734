#pragma once
// The console font's glyphs in code page 866 order, one byte per pixel row, the leftmost pixel in
// the most significant bit. Generated at build time from the system's console fonts.

#include <array>
#include <cstdint>

namespace slau {

// Text cells of the graphics screen.
extern const std::array<std::array<std::uint8_t, 8>, 256> kGlyphs8x8;
// Character cells of the text screen where it is drawn as pixels.
extern const std::array<std::array<std::uint8_t, 16>, 256> kGlyphs8x16;

}  // namespace slau
