#pragma once
// The graphics screen as an image of the kitty graphics protocol: RGB pixels in the PC palette,
// scaled by whole pixels to the terminal's cells, compressed with zlib and sent in chunks.

#include <string>

#include "console/display.h"
#include "platform/terminal/graphics/picture_size.h"

namespace slau {

// The commands that place the image over the 80x25 cells from the cursor's cell on; the cursor
// stays where it is and the terminal sends no reply.
std::string EncodeKitty(const Display& display, const PictureSize& size);

}  // namespace slau
