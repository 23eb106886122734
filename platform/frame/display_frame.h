#pragma once
// The display as the PC's screen shows it, before scaling: the text screen drawn with the 8x16
// font (with its cursor and blinking), or the 640x200 graphics screen with every pixel row shown
// twice, both as 640x400 colour numbers. The window shows it; the PNG dump is made from it.

#include <array>
#include <cstdint>
#include <vector>

#include "console/display.h"

namespace slau {

inline constexpr int kFrameWidth = 640;
inline constexpr int kFrameHeight = 400;

struct Frame {
  // The colour number 0..15 that each pixel shows, rows from the top.
  std::array<std::uint8_t, kFrameWidth * kFrameHeight> colours{};
  std::uint8_t At(int x, int y) const { return colours[y * kFrameWidth + x]; }
  bool operator==(const Frame&) const = default;
};

// Where the display stands in its blinking: whether blinking characters show their glyphs, and
// whether the cursor shows, when it is shown at all.
struct BlinkPhase {
  bool characters_shown = true;
  bool cursor_shown = true;
  bool operator==(const BlinkPhase&) const = default;
};

// What on the display changes with the blink phase.
struct BlinkingParts {
  bool characters = false;
  bool cursor = false;
};

void RenderFrame(const Display& display, BlinkPhase phase, Frame& frame);
// Draws again only the cells whose look depends on the phase, into a frame of the same display:
// the blinking cells and the cursor's.
void RenderBlinkingCells(const Display& display, BlinkPhase phase, Frame& frame);
BlinkingParts BlinkingPartsOf(const Display& display);

// Red, green and blue bytes of each pixel through the PC palette, rows from the top.
std::vector<std::uint8_t> FrameRgb(const Frame& frame);

}  // namespace slau
