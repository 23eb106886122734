/*
 * Turns displays into terminal text under a protocol and picture size fixed at construction.
 * PixelText encodes a picture and remembers it, so repeats yield nothing until Forget drops the
 * copy. PicturePlacement wraps that text for the top-left cell, and ClearText takes the picture
 * away.
 */
#include "platform/terminal/graphics/graphics_renderer.h"

#include <optional>

#include "platform/terminal/graphics/kitty_encoder.h"
#include "platform/terminal/graphics/sixel_encoder.h"

namespace slau {

GraphicsRenderer::GraphicsRenderer(const TerminalGraphics& terminal) {
  const std::optional<PictureSize> size =
      TerminalPictureSize(terminal.cell_width_px, terminal.cell_height_px);
  // A refused size leaves the protocol at kNone.
  if (size) {
    protocol_ = terminal.protocol;
    size_ = *size;
  }
}

std::string GraphicsRenderer::PixelText(const Display& display) {
  if (!ShowsPixels()) return {};
  // Pixels of value 0 are shown in the background colour, so a change of that colour alone also
  // redraws.
  if (drawn_ && drawn_->pixels == display.pixels &&
      drawn_->background_colour == display.background_colour) {
    return {};
  }
  if (!drawn_) drawn_ = std::make_unique<DrawnPicture>();
  drawn_->pixels = display.pixels;
  drawn_->background_colour = display.background_colour;
  return protocol_ == PixelProtocol::kKitty ? EncodeKitty(display, size_)
                                            : EncodeSixel(display, size_);
}

std::string GraphicsRenderer::PicturePlacement(std::string_view picture) const {
  std::string placed = "\x1b[1;1H";
  if (protocol_ == PixelProtocol::kSixel) {
    placed += "\x1b[?80h";
    placed += picture;
    placed += "\x1b[?80l";
  } else {
    placed += picture;
  }
  return placed;
}

std::string GraphicsRenderer::ClearText() const {
  // Deletes every kitty image on the screen, with its data.
  return protocol_ == PixelProtocol::kKitty ? "\x1b_Ga=d,d=A,q=2\x1b\\" : "";
}

}  // namespace slau
