#pragma once

#include <string>

#include "console/display.h"
#include "platform/frame/display_picture.h"
#include "platform/png/png_encoder.h"

namespace slau {

// Writes the display as a person sees it (see DisplayPicture) to a PNG file; false with a
// one-line reason when the file cannot be written.
bool WriteDisplayPng(const Display& display, const std::string& path, std::string& error);

}  // namespace slau
