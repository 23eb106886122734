#pragma once
// The graphics screen in a terminal: as real pixels where the terminal can show them (sixel or
// the kitty graphics protocol), elsewhere as one Unicode symbol per 8x8 text cell, in which every
// cell that holds text shows that text as a terminal character. It sees only the display and
// what the terminal said about itself, and returns what to write or draw.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "console/display.h"
#include "platform/terminal/picture_size.h"
#include "platform/terminal/symbol_picture.h"

namespace slau {

enum class PixelProtocol { kNone, kSixel, kKitty };

// What the terminal said about its graphics when asked.
struct TerminalGraphics {
  PixelProtocol protocol = PixelProtocol::kNone;
  int cell_width_px = 0;  // the size of one character cell in pixels; 0 when not told
  int cell_height_px = 0;
  // Bytes that arrived among the replies without being part of them: keys typed early.
  std::string other_input;
};

// The questions: the kitty graphics query (between a push and a pop of the window title, and
// followed by an empty command, for terminals that take it for a title or a status line), the
// cell size, then the primary device attributes, which every terminal answers, so that its reply
// ends the wait.
std::string_view GraphicsQueries();
// Reads the replies to GraphicsQueries(): kitty's "OK", a 4 among the device attribute
// parameters (sixel), the cell size report.
TerminalGraphics ParseGraphicsReplies(std::string_view replies);
// Asks the terminal through the descriptors, before a screen library takes it over: the input is
// put in non-canonical mode without echo for the wait and restored afterwards. Waits at most
// timeout_ms for the device attributes; a terminal that does not answer shows symbols.
TerminalGraphics AskTerminalGraphics(int input_fd, int output_fd, int timeout_ms = 500);

class GraphicsRenderer {
 public:
  // A pixel protocol with a cell size that no terminal has falls back to symbols.
  explicit GraphicsRenderer(const TerminalGraphics& terminal);

  bool ShowsPixels() const { return protocol_ != PixelProtocol::kNone; }
  // The size of the pixel picture over the 80x25 cells.
  const PictureSize& Size() const { return size_; }

  // With a pixel protocol: the text that draws the whole graphics screen over the 80x25 cells
  // whose top-left cell the cursor is on. Empty when the picture is unchanged since the last
  // call, so that waiting for keys sends nothing.
  std::string PixelText(const Display& display);
  // The 80x25 cells of the symbol picture, row by row from the top.
  std::vector<SymbolCell> SymbolCells(const Display& display) const {
    return symbols_.Cells(display);
  }
  // The picture text with what puts it on the top-left cell and keeps the screen from scrolling
  // when the picture fills the bottom row (a sixel image moves the cursor below itself unless
  // sixel display mode is on).
  std::string PicturePlacement(std::string_view picture) const;
  // What takes the picture away before the text screen is drawn again (kitty images stay on the
  // screen until they are deleted; sixel pixels go with the cleared screen).
  std::string ClearText() const;
  // The next PixelText draws even an unchanged picture (after the terminal was cleared).
  void Forget() { drawn_.reset(); }

 private:
  struct DrawnPicture {
    std::array<std::uint8_t, kGraphicsWidth * kGraphicsHeight> pixels;
    std::uint8_t background_colour;
  };

  PixelProtocol protocol_ = PixelProtocol::kNone;
  PictureSize size_;
  SymbolPicture symbols_;
  std::unique_ptr<DrawnPicture> drawn_;  // what PixelText drew last
};

}  // namespace slau
