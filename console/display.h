#pragma once
// What the platform presents: the 80x25 cells, the cursor and the text window, or the 640x200
// graphics screen of colour numbers.

#include <array>
#include <cstdint>

namespace slau {

inline constexpr int kScreenRows = 25;
inline constexpr int kScreenColumns = 80;
inline constexpr int kGraphicsWidth = 640;
inline constexpr int kGraphicsHeight = 200;
inline constexpr int kTextCellWidth = 8;  // pixels of one text cell of the graphics screen
inline constexpr int kTextCellHeight = 8;

struct Cell {
  std::uint8_t character = ' ';   // code page 866
  std::uint8_t attribute = 0x07;  // bit 7 blink, bits 6-4 background, bits 3-0 foreground
  bool operator==(const Cell&) const = default;
};

enum class ScreenMode { kText, kGraphics };

struct Display {
  ScreenMode mode = ScreenMode::kText;
  // In graphics mode each cell keeps the character last written into that 8x8 text cell and its
  // colour, so that a presenter can show text as text where the pixels still hold that glyph.
  std::array<Cell, kScreenRows * kScreenColumns> cells{};
  int cursor_row = 1;
  int cursor_column = 1;  // 81 while a wrap is pending
  bool cursor_shown = false;
  int window_top = 1;
  int window_bottom = 24;

  // The graphics screen: the colour number 0..15 of each pixel, row by row from the top, and the
  // colour that colour number 0 is shown as; the other numbers show the standard palette.
  std::array<std::uint8_t, kGraphicsWidth * kGraphicsHeight> pixels{};
  std::uint8_t background_colour = 0;

  Cell& At(int row, int column) { return cells[(row - 1) * kScreenColumns + (column - 1)]; }
  const Cell& At(int row, int column) const {
    return cells[(row - 1) * kScreenColumns + (column - 1)];
  }
  std::uint8_t& Pixel(int x, int y) { return pixels[y * kGraphicsWidth + x]; }
  std::uint8_t Pixel(int x, int y) const { return pixels[y * kGraphicsWidth + x]; }
  // The colour a pixel is shown as: its number, or the background colour for 0.
  int ShownColour(int x, int y) const {
    const int colour = Pixel(x, y);
    return colour == 0 ? background_colour : colour;
  }
};

inline constexpr std::uint8_t MakeAttribute(int foreground, int background) {
  return static_cast<std::uint8_t>(((foreground >= 16) ? 0x80 : 0) | ((background & 7) << 4) |
                                   (foreground & 15));
}

}  // namespace slau
