#include "platform/frame/display_picture.h"

#include <memory>

#include "platform/frame/display_frame.h"

namespace slau {

// The window's frame: blinking characters in their shown phase, the cursor where it is shown;
// the 640x200 screen had pixels twice as tall as wide, so its every row is shown twice, which
// gives the proportions a person saw and the size of the text screen's.
RgbPicture DisplayPicture(const Display& display) {
  auto frame = std::make_unique<Frame>();
  RenderFrame(display, BlinkPhase{}, *frame);
  return RgbPicture{kFrameWidth, kFrameHeight, FrameRgb(*frame)};
}

}  // namespace slau
