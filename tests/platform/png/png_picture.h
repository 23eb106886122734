#pragma once
// Reads a PNG file back as RGB pixels with libpng, a decoder that is not ours: to check our
// encoder, and to compare what the window draws with the picture dump.

#include <optional>
#include <string>

#include "platform/frame/display_picture.h"

namespace slau::testing {

std::optional<RgbPicture> ReadPng(const std::string& path);
std::optional<RgbPicture> DecodePng(const std::string& bytes);

}  // namespace slau::testing
