#pragma once
// Reads a PNG file back as RGB pixels, to compare what the window draws with the picture dump.

#include <optional>
#include <string>

#include "platform/common/display_picture.h"

namespace slau::testing {

std::optional<RgbPicture> ReadPng(const std::string& path);

}  // namespace slau::testing
