#include "platform/common/png_dump.h"

#include <png.h>

#include <cerrno>
#include <cstdio>
#include <vector>

#include "platform/common/display_picture.h"
#include "platform/common/messages.h"

namespace slau {
namespace {

// libpng would print its own line on standard error; the failure is reported by our caller.
[[noreturn]] void EndTheWriting(png_structp png, png_const_charp) {
  png_longjmp(png, 1);
}
void IgnoreWarning(png_structp, png_const_charp) {}

}  // namespace

bool WriteDisplayPng(const Display& display, const std::string& path, std::string& error) {
  const RgbPicture picture = DisplayPicture(display);
  errno = 0;
  std::FILE* file = std::fopen(path.c_str(), "wbe");
  if (!file) {
    error = messages::CannotWritePicture(path, errno);
    return false;
  }
  png_structp png =
      png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, EndTheWriting, IgnoreWarning);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  std::vector<png_const_bytep> rows(picture.height);
  for (int y = 0; y < picture.height; ++y) {
    rows[y] = picture.bytes.data() + static_cast<std::size_t>(y) * picture.width * 3;
  }
  volatile bool ok = png && info;  // volatile: it must survive the long jump
  // libpng reports its failures by a long jump back here; nothing with a destructor is made
  // between this point and the end of the writing.
  if (ok && setjmp(png_jmpbuf(png)) == 0) {
    png_init_io(png, file);
    png_set_IHDR(png, info, picture.width, picture.height, 8, PNG_COLOR_TYPE_RGB,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    png_write_rows(png, const_cast<png_bytepp>(rows.data()), picture.height);
    png_write_end(png, nullptr);
  } else {
    ok = false;
  }
  int error_number = errno;  // what made a write of libpng fail, if one did
  png_destroy_write_struct(&png, &info);
  if (std::fclose(file) != 0 && ok) {
    ok = false;
    error_number = errno;
  }
  if (!ok) {
    error = messages::CannotWritePicture(path, error_number);
  }
  return ok;
}

}  // namespace slau
