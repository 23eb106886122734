#pragma once

#include <string>

#include "console/display.h"
#include "platform/common/display_picture.h"

namespace slau {

// The picture as the bytes of a PNG file; false when the encoder failed.
bool EncodePng(const RgbPicture& picture, std::string& bytes);

// Writes the display as a person sees it (see DisplayPicture) to a PNG file; false with a
// one-line reason when the file cannot be written.
bool WriteDisplayPng(const Display& display, const std::string& path, std::string& error);

}  // namespace slau
