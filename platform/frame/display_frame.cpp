#include "platform/frame/display_frame.h"

#include <algorithm>

#include "console/graphics/glyph_tables.h"
#include "platform/frame/pc_palette.h"

namespace slau {
namespace {

constexpr int kGlyphHeight = 16;
// The PC's text cursor: the two bottom pixel rows of its cell, in the cell's foreground.
constexpr int kCursorFirstRow = 14;

void RenderCell(const Display& display, BlinkPhase phase, int row, int column, Frame& frame) {
  const Cell cell = display.At(row, column);
  const std::uint8_t background = (cell.attribute >> 4) & 7;
  const std::uint8_t foreground = cell.attribute & 15;
  const bool hidden = (cell.attribute & 0x80) != 0 && !phase.characters_shown;
  const bool cursor = display.cursor_shown && phase.cursor_shown && row == display.cursor_row &&
                      column == std::min(display.cursor_column, kScreenColumns);
  const auto& glyph = kGlyphs8x16[cell.character];
  std::uint8_t* top = &frame.colours[((row - 1) * kGlyphHeight) * kFrameWidth + (column - 1) * 8];
  for (int dy = 0; dy < kGlyphHeight; ++dy) {
    std::uint8_t bits = hidden ? 0 : glyph[dy];
    if (cursor && dy >= kCursorFirstRow) bits = 0xFF;
    std::uint8_t* out = top + dy * kFrameWidth;
    for (int dx = 0; dx < 8; ++dx) out[dx] = (bits & (0x80 >> dx)) ? foreground : background;
  }
}

void RenderText(const Display& display, BlinkPhase phase, Frame& frame) {
  for (int row = 1; row <= kScreenRows; ++row) {
    for (int column = 1; column <= kScreenColumns; ++column) {
      RenderCell(display, phase, row, column, frame);
    }
  }
}

void RenderGraphics(const Display& display, Frame& frame) {
  for (int y = 0; y < kGraphicsHeight; ++y) {
    std::uint8_t* first = &frame.colours[(2 * y) * kFrameWidth];
    for (int x = 0; x < kGraphicsWidth; ++x)
      first[x] = static_cast<std::uint8_t>(display.ShownColour(x, y));
    std::copy(first, first + kFrameWidth, first + kFrameWidth);
  }
}

bool GlyphHasPixels(std::uint8_t character) {
  const auto& glyph = kGlyphs8x16[character];
  return std::any_of(glyph.begin(), glyph.end(), [](std::uint8_t bits) { return bits != 0; });
}

}  // namespace

void RenderFrame(const Display& display, BlinkPhase phase, Frame& frame) {
  if (display.mode == ScreenMode::kGraphics) {
    RenderGraphics(display, frame);
  } else {
    RenderText(display, phase, frame);
  }
}

void RenderBlinkingCells(const Display& display, BlinkPhase phase, Frame& frame) {
  if (display.mode != ScreenMode::kText) return;
  for (int row = 1; row <= kScreenRows; ++row) {
    for (int column = 1; column <= kScreenColumns; ++column) {
      if ((display.At(row, column).attribute & 0x80) != 0) {
        RenderCell(display, phase, row, column, frame);
      }
    }
  }
  if (display.cursor_shown) {
    RenderCell(display, phase, display.cursor_row, std::min(display.cursor_column, kScreenColumns),
               frame);
  }
}

BlinkingParts BlinkingPartsOf(const Display& display) {
  BlinkingParts parts;
  if (display.mode != ScreenMode::kText) return parts;
  parts.cursor = display.cursor_shown;
  // A blinking blank, or a glyph in its own background colour, looks the same in both phases.
  parts.characters = std::any_of(display.cells.begin(), display.cells.end(), [](const Cell& cell) {
    return (cell.attribute & 0x80) != 0 && (cell.attribute & 15) != ((cell.attribute >> 4) & 7) &&
           GlyphHasPixels(cell.character);
  });
  return parts;
}

std::vector<std::uint8_t> FrameRgb(const Frame& frame) {
  std::vector<std::uint8_t> rgb;
  rgb.reserve(frame.colours.size() * 3);
  for (const std::uint8_t colour : frame.colours) {
    const Rgb shown = kPcPalette[colour & 15];
    rgb.insert(rgb.end(), {shown.red, shown.green, shown.blue});
  }
  return rgb;
}

}  // namespace slau
