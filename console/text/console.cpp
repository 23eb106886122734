/*
 * Keeps the text cells, the cursor and the scrolling window in one Display, and on the graphics
 * screen changes the pixels along with the cells. Text flows from WriteText through PutCharacter,
 * which leaves the cursor one past the last column when a row is full; the wrap happens only when
 * something more is written. LineEnd moves down or scrolls the window. Nothing reaches the
 * platform until Present, which WaitKey calls before it asks for a key.
 */
#include "console/text/console.h"

#include <string>

#include "console/graphics/graphics_screen.h"
#include "console/numbers/rounding.h"
#include "console/runtime_error.h"

namespace slau {

// Both arguments are checked before either is stored, so a refused call changes nothing.
void Console::SetColour(std::optional<long> foreground, std::optional<long> background) {
  if (foreground && (*foreground < 0 || *foreground > 31)) {
    FatalError(kIllegalFunctionCall, "SetColour");
  }
  if (background && (*background < 0 || *background > 15)) {
    FatalError(kIllegalFunctionCall, "SetColour");
  }
  if (foreground) foreground_ = static_cast<int>(*foreground);
  if (background) background_ = static_cast<int>(*background);
  // On the graphics screen the background is what colour number 0 is shown as.
  if (background && InGraphicsMode()) {
    display_.background_colour = static_cast<std::uint8_t>(background_);
  }
}

std::uint8_t Console::CurrentAttribute() const {
  // Graphics cells carry background 0, since there the background is a property of the whole
  // display.
  return InGraphicsMode() ? MakeAttribute(TextColour(), 0)
                          : MakeAttribute(foreground_, background_);
}

void Console::Locate(std::optional<long> row, std::optional<long> column,
                     std::optional<long> cursor_visible) {
  // The bottom screen row is accepted even when it lies outside the text window.
  const bool row_ok = !row || *row == kScreenRows ||
                      (*row >= display_.window_top && *row <= display_.window_bottom);
  const bool column_ok = !column || (*column >= 1 && *column <= kScreenColumns);
  const bool visible_ok = !cursor_visible || *cursor_visible == 0 || *cursor_visible == 1;
  if (!row_ok || !column_ok || !visible_ok) FatalError(kIllegalFunctionCall, "Locate");
  if (row) display_.cursor_row = static_cast<int>(*row);
  if (column) display_.cursor_column = static_cast<int>(*column);
  if (cursor_visible) display_.cursor_shown = *cursor_visible == 1;
}

void Console::BlankRow(int row) {
  for (int column = 1; column <= kScreenColumns; ++column) {
    display_.At(row, column) = Cell{' ', CurrentAttribute()};
  }
  if (InGraphicsMode()) ClearPixelRows(display_, row, row);
}

void Console::ClearScreen() {
  if (InGraphicsMode()) {
    // Every pixel, whatever the text window.
    for (int row = 1; row <= kScreenRows; ++row) BlankRow(row);
    display_.cursor_row = display_.window_top;
    display_.cursor_column = 1;
    return;
  }
  for (int row = display_.window_top; row <= display_.window_bottom; ++row) BlankRow(row);
  // The bottom row is blanked too, even when the window ends above it.
  BlankRow(kScreenRows);
  display_.cursor_row = display_.window_top;
  display_.cursor_column = 1;
}

void Console::SetTextWindow(long top, long bottom) {
  if (top < 1 || bottom > kScreenRows || top > bottom) {
    FatalError(kIllegalFunctionCall, "SetTextWindow");
  }
  display_.window_top = static_cast<int>(top);
  display_.window_bottom = static_cast<int>(bottom);
  display_.cursor_row = display_.window_top;
  display_.cursor_column = 1;
}

void Console::ResetTextWindow() {
  display_.window_top = 1;
  display_.window_bottom = kScreenRows;
  display_.cursor_row = 1;
  display_.cursor_column = 1;
}

void Console::EnterTextMode() {
  // When text mode is already on, the contents and cursor stay and only the window is reset.
  if (display_.mode != ScreenMode::kText) {
    display_.mode = ScreenMode::kText;
    display_.pixels.fill(0);
    display_.background_colour = 0;
    for (int row = 1; row <= kScreenRows; ++row) BlankRow(row);
    display_.cursor_row = 1;
    display_.cursor_column = 1;
  }
  display_.window_top = 1;
  display_.window_bottom = kScreenRows - 1;
}

void Console::EnterGraphicsMode() {
  // Mode and colours are set before the BlankRow calls, which depend on them to clear pixels and
  // choose the attribute.
  display_.mode = ScreenMode::kGraphics;
  foreground_ = colour::kWhite;
  background_ = colour::kBlack;
  display_.background_colour = 0;
  graphics_ = GraphicsState{};
  display_.window_top = 1;
  display_.window_bottom = kScreenRows - 1;
  for (int row = 1; row <= kScreenRows; ++row) BlankRow(row);
  display_.cursor_row = 1;
  display_.cursor_column = 1;
}

void Console::ScrollWindow() {
  // Pixels move before BlankRow below clears the bottom row's pixels; the other order would scroll
  // up an already blank row.
  if (InGraphicsMode()) ScrollPixelRows(display_, display_.window_top, display_.window_bottom);
  // Copying from the top down reads each row before it is overwritten. A one-row window skips the
  // loop and is just blanked.
  for (int row = display_.window_top; row < display_.window_bottom; ++row) {
    for (int column = 1; column <= kScreenColumns; ++column) {
      display_.At(row, column) = display_.At(row + 1, column);
    }
  }
  BlankRow(display_.window_bottom);
}

void Console::LineEnd() {
  const int row = display_.cursor_row;
  // A line end on the bottom screen row below the window also scrolls, and brings the cursor back
  // into the window.
  if (row == display_.window_bottom ||
      (row == kScreenRows && display_.window_bottom < kScreenRows)) {
    ScrollWindow();
    display_.cursor_row = display_.window_bottom;
  } else {
    display_.cursor_row = row + 1;
  }
  display_.cursor_column = 1;
}

void Console::PutCharacter(char code) {
  // Carries out the pending wrap, so filling the last column does not scroll by itself.
  if (display_.cursor_column > kScreenColumns) LineEnd();
  display_.At(display_.cursor_row, display_.cursor_column) =
      Cell{static_cast<std::uint8_t>(code), CurrentAttribute()};
  if (InGraphicsMode()) {
    PaintTextCell(display_, display_.cursor_row, display_.cursor_column,
                  static_cast<std::uint8_t>(code), TextColour());
  }
  ++display_.cursor_column;
}

void Console::WriteText(std::string_view text, bool line_end) {
  // With a wrap pending the room is 0, so any non-empty text starts a new row. Text longer than a
  // row starts at column 1 and wraps character by character.
  const long room = kScreenColumns + 1 - display_.cursor_column;
  if (display_.cursor_column != 1 && static_cast<long>(text.size()) > room) LineEnd();
  for (const char code : text) PutCharacter(code);
  if (line_end) LineEnd();
}

void Console::WriteBlanks(long count) {
  if (count <= 0) return;
  // Whole rows are dropped from the count: kScreenColumns blanks write none, kScreenColumns + 3
  // write three.
  for (long i = 0; i < count % kScreenColumns; ++i) PutCharacter(' ');
}

void Console::WriteIntField2(float value) {
  std::string digits = std::to_string(RoundToWhole(value));
  // Pads on the left to two characters: 7 becomes " 7", while 123 keeps its three digits.
  if (digits.size() < 2) digits.insert(0, 2 - digits.size(), ' ');
  WriteText(digits, false);
}

// Reports where the next character would land, following LineEnd's rules without scrolling or
// moving the cursor.
int Console::CursorRow() const {
  if (display_.cursor_column <= kScreenColumns) return display_.cursor_row;
  const int row = display_.cursor_row;
  if (row == display_.window_bottom || row == kScreenRows) return display_.window_bottom;
  return row + 1;
}

int Console::CursorColumn() const {
  return display_.cursor_column > kScreenColumns ? 1 : display_.cursor_column;
}

Text Console::WaitKey() {
  Present();
  Text key;
  while (key.empty()) key = platform_.NextKey();
  return key;
}

void Console::Present() {
  platform_.Present(display_);
}

}  // namespace slau
