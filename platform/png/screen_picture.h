#pragma once
// The picture key: the display as a person sees it, as a PNG file in the current directory
// named after the moment, without the program noticing.

#include <ctime>
#include <string>

#include "console/display.h"

namespace slau {

struct ScreenPictureResult {
  std::string name;      // the file written
  int error_number = 0;  // 0 when it was written; EIO when the encoder failed
};

// Writes slau-YYYYMMDD-HHMMSS.png (local time); when that name is taken, by a picture of the
// same second or by anything else, slau-YYYYMMDD-HHMMSS-2.png, -3 and so on. Never replaces a
// file and never follows a symbolic link.
ScreenPictureResult SaveScreenPicture(const Display& display, std::time_t now);

}  // namespace slau
