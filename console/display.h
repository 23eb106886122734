#pragma once
// What the platform presents: the 80x25 cells, the cursor and the text window, or the 640x200
// graphics screen of colour numbers.

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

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

  // A cell or pixel off the screen is a bug in the caller, and one in the same array would go
  // unseen by AddressSanitizer: both stop the process.
  Cell& At(int row, int column) { return cells[CellIndex(row, column)]; }
  const Cell& At(int row, int column) const { return cells[CellIndex(row, column)]; }
  std::uint8_t& Pixel(int x, int y) { return pixels[PixelIndex(x, y)]; }
  std::uint8_t Pixel(int x, int y) const { return pixels[PixelIndex(x, y)]; }
  // The colour a pixel is shown as: its number, or the background colour for 0.
  int ShownColour(int x, int y) const {
    const int colour = Pixel(x, y);
    return colour == 0 ? background_colour : colour;
  }

 private:
  static std::size_t CellIndex(int row, int column) {
    if (row < 1 || row > kScreenRows || column < 1 || column > kScreenColumns) {
      OffTheScreen("cell", row, column);
    }
    return static_cast<std::size_t>((row - 1) * kScreenColumns + (column - 1));
  }
  static std::size_t PixelIndex(int x, int y) {
    if (x < 0 || x >= kGraphicsWidth || y < 0 || y >= kGraphicsHeight) {
      OffTheScreen("pixel", x, y);
    }
    return static_cast<std::size_t>(y * kGraphicsWidth + x);
  }
  [[noreturn]] static void OffTheScreen(const char* what, int a, int b) {
    std::fprintf(stderr, "slau: %s %d, %d off the screen\n", what, a, b);
    std::abort();
  }
};

inline constexpr std::uint8_t MakeAttribute(int foreground, int background) {
  return static_cast<std::uint8_t>(((foreground >= 16) ? 0x80 : 0) | ((background & 7) << 4) |
                                   (foreground & 15));
}

}  // namespace slau
