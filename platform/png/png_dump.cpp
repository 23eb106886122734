#include "platform/png/png_dump.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "platform/common/posix_files.h"
#include "platform/messages/messages.h"

namespace slau {

bool WriteDisplayPng(const Display& display, const std::string& path, std::string& error) {
  std::string bytes;
  if (!EncodePng(DisplayPicture(display), bytes)) {
    error = messages::CannotWritePicture(path, 0);
    return false;
  }
  const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  int error_number = fd < 0 ? errno : WriteAll(fd, bytes);
  if (fd >= 0 && close(fd) != 0 && error_number == 0) error_number = errno;
  if (error_number != 0) {
    error = messages::CannotWritePicture(path, error_number);
    return false;
  }
  return true;
}

}  // namespace slau
