#pragma once
// A PNG encoder of our own on zlib, which the program has for the kitty images anyway: no PNG
// library is loaded for a picture.

#include <string>

#include "platform/frame/display_picture.h"

namespace slau {

// The picture as the bytes of a PNG file: indexed colour in the fewest bits a pixel that hold
// its colours when it has at most 256 of them (the display has at most 16), else 8-bit RGB.
// False when the picture is empty or its bytes do not match its size.
bool EncodePng(const RgbPicture& picture, std::string& bytes);

}  // namespace slau
