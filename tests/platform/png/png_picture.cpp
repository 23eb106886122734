/*
 * Decodes a PNG, from a path or from bytes in memory, through libpng's simplified API. Each entry
 * point begins the read on a zeroed png_image that carries its version, and a shared helper
 * finishes it; a failure at either stage gives nullopt.
 */
#include "tests/platform/png/png_picture.h"

#include <png.h>

namespace slau::testing {
namespace {

// Finishes a read that was begun: the pixels as RGB, whatever the file's own format.
std::optional<RgbPicture> FinishRead(png_image& image) {
  // Set before PNG_IMAGE_SIZE, which depends on it: 2x2 pixels take 12 bytes.
  image.format = PNG_FORMAT_RGB;
  RgbPicture picture{static_cast<int>(image.width), static_cast<int>(image.height), {}};
  picture.bytes.resize(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, picture.bytes.data(), 0, nullptr)) {
    png_image_free(&image);
    return std::nullopt;
  }
  return picture;
}

}  // namespace

std::optional<RgbPicture> ReadPng(const std::string& path) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) return std::nullopt;
  return FinishRead(image);
}

std::optional<RgbPicture> DecodePng(const std::string& bytes) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) return std::nullopt;
  return FinishRead(image);
}

}  // namespace slau::testing
