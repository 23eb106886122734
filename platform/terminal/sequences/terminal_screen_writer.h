#pragma once
// Turns the 80x25 cells the terminal should show into the bytes that show them, sending only
// what differs from what the terminal already shows: the changed cells, the colours and
// attributes where they change, the cursor. It writes nothing itself and knows the terminal only
// through the control strings it is given, so it is tested without one.

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "console/display.h"

namespace slau {

// A look: PC foreground 0..15 in bits 0-3, PC background 0..15 in bits 4-7, blink in bit 8.
using CellLook = std::uint16_t;
inline constexpr int kCellLooks = 512;

constexpr CellLook LookOfAttribute(std::uint8_t attribute) {
  return static_cast<CellLook>((attribute & 0x7F) | ((attribute & 0x80) << 1));
}
constexpr CellLook LookOfColours(int foreground, int background) {
  return static_cast<CellLook>((foreground & 15) | ((background & 15) << 4));
}

struct TerminalCell {
  char32_t character = U' ';
  CellLook look = LookOfAttribute(0x07);
  bool operator==(const TerminalCell&) const = default;
};
using TerminalCells = std::array<TerminalCell, kScreenRows * kScreenColumns>;

// How a look is shown: the attributes, and the control strings of its colours (empty where the
// terminal has no colours).
struct CellAppearance {
  bool bold = false;
  bool blink = false;
  bool reverse = false;
  std::string foreground;
  std::string background;
};

struct TerminalControls {
  std::string clear_all;
  std::string attributes_off;
  std::string bold, blink, reverse;
  std::string cursor_shown, cursor_hidden;
  std::function<std::string(int row, int column)> move;  // 0-based
  std::function<const std::string&(char32_t)> encode;    // the bytes of a character
  std::array<CellAppearance, kCellLooks> looks;
  // The terminal would scroll after writing the bottom-right cell (auto margins without the
  // newline glitch): that one cell is left as it is.
  bool keep_last_cell = false;
};

class TerminalScreenWriter {
 public:
  explicit TerminalScreenWriter(TerminalControls controls);

  // Appends to out what makes the terminal show the cells and the cursor (row 1..25, column
  // 1..80), starting with a clear screen when what it shows is not known.
  void Write(const TerminalCells& cells, int cursor_row, int cursor_column, bool cursor_shown,
             std::string& out);
  // What the terminal shows is no longer known (a resize, a picture drawn over the cells, the
  // screen cleared by someone else): the next Write draws everything.
  void Forget();
  // Moves the cursor and sets its visibility; nothing when it is as said.
  void SetCursor(int row, int column, bool shown, std::string& out);
  // The terminal's cursor may have been shown or hidden behind the writer's back (a picture):
  // the next Write says its state again.
  void ForgetCursor() { cursor_state_ = -1; }
  // Something was written over a row behind the writer's back: the next Write draws it again.
  void ForgetRow(int row);
  // After output of another kind (a picture): appends a move to the top-left cell and the
  // cursor state again, which such output may have changed.
  void CursorSentHome(std::string& out);
  const TerminalControls& Controls() const { return controls_; }

 private:
  void SetLook(CellLook look, std::string& out);
  void MoveTo(int row, int column, std::string& out);

  TerminalControls controls_;
  TerminalCells shown_{};
  bool known_ = false;
  const CellAppearance* appearance_ = nullptr;  // the terminal's current one; null: unknown
  bool attributes_off_ = false;                 // known to be the terminal's defaults
  int cursor_row_ = -1, cursor_column_ = -1;    // 0-based; -1: unknown
  int cursor_state_ = -1;                       // shown 1, hidden 0, unknown -1
};

}  // namespace slau
