#pragma once
// What the platform presents: the 80x25 cells, the cursor and the text window.

#include <array>
#include <cstdint>

namespace slau {

inline constexpr int kScreenRows = 25;
inline constexpr int kScreenColumns = 80;

struct Cell {
  std::uint8_t character = ' ';  // code page 866
  std::uint8_t attribute = 0x07;  // bit 7 blink, bits 6-4 background, bits 3-0 foreground
  bool operator==(const Cell&) const = default;
};

enum class ScreenMode { kText, kGraphics };

struct Display {
  ScreenMode mode = ScreenMode::kText;
  std::array<Cell, kScreenRows * kScreenColumns> cells{};
  int cursor_row = 1;
  int cursor_column = 1;  // 81 while a wrap is pending
  bool cursor_shown = false;
  int window_top = 1;
  int window_bottom = 24;

  Cell& At(int row, int column) { return cells[(row - 1) * kScreenColumns + (column - 1)]; }
  const Cell& At(int row, int column) const {
    return cells[(row - 1) * kScreenColumns + (column - 1)];
  }
};

inline constexpr std::uint8_t MakeAttribute(int foreground, int background) {
  return static_cast<std::uint8_t>(((foreground >= 16) ? 0x80 : 0) | ((background & 7) << 4) |
                                   (foreground & 15));
}

}  // namespace slau
