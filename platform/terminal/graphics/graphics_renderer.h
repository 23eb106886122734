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
#include "platform/terminal/graphics/graphics_question.h"
#include "platform/terminal/graphics/picture_size.h"
#include "platform/terminal/graphics/symbol_picture.h"

namespace slau {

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
