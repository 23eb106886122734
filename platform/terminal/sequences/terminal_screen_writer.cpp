#include "platform/terminal/sequences/terminal_screen_writer.h"

#include <algorithm>
#include <utility>

namespace slau {
namespace {

// Unchanged cells between two changed ones are written again when that is shorter than a
// cursor movement.
constexpr int kLongestRewrittenGap = 4;

}  // namespace

TerminalScreenWriter::TerminalScreenWriter(TerminalControls controls)
    : controls_(std::move(controls)) {}

void TerminalScreenWriter::Forget() {
  known_ = false;
  appearance_ = nullptr;
  attributes_off_ = false;
  cursor_row_ = cursor_column_ = -1;
}

void TerminalScreenWriter::ForgetRow(int row) {
  // No cell holds this character, so every cell of the row differs from what is wanted.
  for (int column = 0; column < kScreenColumns; ++column) {
    shown_[row * kScreenColumns + column].character = 0xFFFFFFFF;
  }
  cursor_row_ = cursor_column_ = -1;
}

void TerminalScreenWriter::CursorSentHome(std::string& out) {
  out += controls_.move(0, 0);
  cursor_row_ = cursor_column_ = 0;
  out += cursor_state_ == 1 ? controls_.cursor_shown : controls_.cursor_hidden;
}

void TerminalScreenWriter::MoveTo(int row, int column, std::string& out) {
  if (row == cursor_row_ && column == cursor_column_) return;
  out += controls_.move(row, column);
  cursor_row_ = row;
  cursor_column_ = column;
}

void TerminalScreenWriter::SetLook(CellLook look, std::string& out) {
  const CellAppearance& wanted = controls_.looks[look];
  if (appearance_ == &wanted) return;
  const CellAppearance* now = appearance_;
  if (now == nullptr || (now->bold && !wanted.bold) || (now->blink && !wanted.blink) ||
      (now->reverse && !wanted.reverse)) {
    if (!attributes_off_) out += controls_.attributes_off;
    now = nullptr;
  }
  if (wanted.bold && (now == nullptr || !now->bold)) out += controls_.bold;
  if (wanted.blink && (now == nullptr || !now->blink)) out += controls_.blink;
  if (wanted.reverse && (now == nullptr || !now->reverse)) out += controls_.reverse;
  if (now == nullptr || now->foreground != wanted.foreground) out += wanted.foreground;
  if (now == nullptr || now->background != wanted.background) out += wanted.background;
  appearance_ = &wanted;
  attributes_off_ = false;
}

void TerminalScreenWriter::Write(const TerminalCells& cells, int cursor_row, int cursor_column,
                                 bool cursor_shown, std::string& out) {
  const bool everything = !known_;
  if (everything) {
    // Cleared in the terminal's own colours.
    out += controls_.attributes_off;
    appearance_ = nullptr;
    attributes_off_ = true;
    out += controls_.clear_all;
    cursor_row_ = cursor_column_ = -1;
    known_ = true;
  }
  for (int row = 0; row < kScreenRows; ++row) {
    const TerminalCell* wanted = &cells[row * kScreenColumns];
    TerminalCell* shown = &shown_[row * kScreenColumns];
    int column = 0;
    while (column < kScreenColumns) {
      if (!everything && wanted[column] == shown[column]) {
        ++column;
        continue;
      }
      // A run of changed cells, joined across short gaps of unchanged ones.
      int end = column + 1;
      for (int next = end; next < kScreenColumns && next - end <= kLongestRewrittenGap; ++next) {
        if (everything || !(wanted[next] == shown[next])) end = next + 1;
      }
      MoveTo(row, column, out);
      for (; column < end; ++column) {
        shown[column] = wanted[column];
        if (row == kScreenRows - 1 && column == kScreenColumns - 1 && controls_.keep_last_cell) {
          continue;
        }
        SetLook(wanted[column].look, out);
        const char32_t character = wanted[column].character;
        if (character >= 0x20 && character < 0x7F) {
          out += static_cast<char>(character);
        } else {
          out += controls_.encode(character);
        }
      }
      // After the last column the terminal's cursor waits for a wrap: its place is not trusted.
      cursor_column_ = end < kScreenColumns ? end : -1;
    }
  }
  SetCursor(cursor_row, cursor_column, cursor_shown, out);
}

void TerminalScreenWriter::SetCursor(int row, int column, bool shown, std::string& out) {
  // While a wrap is pending the cursor shows on column 80. A hidden cursor goes to its place too:
  // a terminal that cannot hide it shows it where the program's cursor is.
  MoveTo(row - 1, std::min(column, kScreenColumns) - 1, out);
  if (cursor_state_ != static_cast<int>(shown)) {
    out += shown ? controls_.cursor_shown : controls_.cursor_hidden;
    cursor_state_ = static_cast<int>(shown);
  }
}

}  // namespace slau
