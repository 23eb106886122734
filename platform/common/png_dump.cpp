#include "platform/common/png_dump.h"

#include <fcntl.h>
#include <png.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

#include "platform/common/messages.h"
#include "platform/common/posix_files.h"

namespace slau {
namespace {

// libpng would print its own line on standard error; the failure is reported by our caller.
[[noreturn]] void EndTheWriting(png_structp png, png_const_charp) {
  png_longjmp(png, 1);
}
void IgnoreWarning(png_structp, png_const_charp) {}

void AppendToBytes(png_structp png, png_bytep data, png_size_t length) {
  static_cast<std::string*>(png_get_io_ptr(png))
      ->append(reinterpret_cast<const char*>(data), length);
}
void NothingToFlush(png_structp) {}

}  // namespace

bool EncodePng(const RgbPicture& picture, std::string& bytes) {
  bytes.clear();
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
    png_set_write_fn(png, &bytes, AppendToBytes, NothingToFlush);
    png_set_IHDR(png, info, picture.width, picture.height, 8, PNG_COLOR_TYPE_RGB,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    png_write_rows(png, const_cast<png_bytepp>(rows.data()), picture.height);
    png_write_end(png, nullptr);
  } else {
    ok = false;
  }
  png_destroy_write_struct(&png, &info);
  return ok;
}

bool WriteDisplayPng(const Display& display, const std::string& path, std::string& error) {
  std::string bytes;
  if (!EncodePng(DisplayPicture(display), bytes)) {
    error = messages::CannotWritePicture(path, 0);
    return false;
  }
  const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  int error_number = fd < 0 ? errno : WriteAll(fd, bytes);
  // Close can be the first to report lost data, but an earlier write error is kept.
  if (fd >= 0 && close(fd) != 0 && error_number == 0) error_number = errno;
  if (error_number != 0) {
    error = messages::CannotWritePicture(path, error_number);
    return false;
  }
  return true;
}

}  // namespace slau
