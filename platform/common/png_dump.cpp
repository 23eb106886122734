#include "platform/common/png_dump.h"

#include <png.h>

#include <cstdio>
#include <vector>

#include "platform/common/display_picture.h"

namespace slau {

bool WriteDisplayPng(const Display& display, const std::string& path, std::string& error) {
  const RgbPicture picture = DisplayPicture(display);
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) {
    error = "cannot write " + path;
    return false;
  }
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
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
  png_destroy_write_struct(&png, &info);
  if (std::fclose(file) != 0) ok = false;
  if (!ok) error = "cannot write the picture " + path;
  return ok;
}

}  // namespace slau
