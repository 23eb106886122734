#pragma once
// The console model: cells, colours, the cursor with its pending wrap, the scrolling text window
// and the keyboard. Every screen of the program draws through these operations. On the graphics
// screen the same operations work on 8x8-pixel text cells.

#include <optional>
#include <string_view>

#include "console/display.h"
#include "console/graphics/graphics_state.h"
#include "console/platform.h"
#include "console/text/colours.h"
#include "console/text/text.h"

namespace slau {

class Console {
 public:
  explicit Console(Platform& platform) : platform_(platform) {}
  Console(const Console&) = delete;
  Console& operator=(const Console&) = delete;

  // Omitted arguments keep their current value; out-of-range ones are an illegal call.
  void SetColour(std::optional<long> foreground, std::optional<long> background = std::nullopt);
  void Locate(std::optional<long> row, std::optional<long> column = std::nullopt,
              std::optional<long> cursor_visible = std::nullopt);
  void ClearScreen();
  void SetTextWindow(long top, long bottom);
  void ResetTextWindow();
  void EnterTextMode();
  // The 640x200 graphics screen: every pixel 0, colour 0 shown black, text colour 15.
  void EnterGraphicsMode();

  // One item under the fit rule: when it does not fit in the rest of the row and the cursor is
  // not in column 1, a line end comes first.
  void WriteText(std::string_view text, bool line_end);
  void WriteBlanks(long count);
  void WriteIntField2(float value);
  void LineEnd();

  int CursorRow() const;
  int CursorColumn() const;

  // Presents the display and waits for a key; may end the run (see Platform::NextKey).
  Text WaitKey();

  // Hands the display to the platform.
  void Present();

  const Display& display() const { return display_; }
  Display& display() { return display_; }
  Platform& platform() { return platform_; }
  int foreground() const { return foreground_; }
  int background() const { return background_; }
  GraphicsState& graphics() { return graphics_; }
  const GraphicsState& graphics() const { return graphics_; }

 private:
  void PutCharacter(char code);
  void ScrollWindow();
  void BlankRow(int row);
  std::uint8_t CurrentAttribute() const;
  bool InGraphicsMode() const { return display_.mode == ScreenMode::kGraphics; }
  // The colour in which text is painted on the graphics screen.
  int TextColour() const { return foreground_ & 15; }

  Platform& platform_;
  Display display_;
  int foreground_ = colour::kLightGrey;
  int background_ = colour::kBlack;
  GraphicsState graphics_;
};

// Writes the fatal error report for the error and ends the process (status 1) after a key.
[[noreturn]] void ReportFatalError(Console& console, const struct RuntimeError& error);

}  // namespace slau
