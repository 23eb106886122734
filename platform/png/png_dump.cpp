/*
 * Encodes the display's picture in memory before it touches the file, so a failed encoding leaves
 * an existing file as it was.
 */
#include "platform/png/png_dump.h"

#include "platform/files/posix_files.h"
#include "platform/messages/messages.h"

namespace slau {

bool WriteDisplayPng(const Display& display, const std::string& path, std::string& error) {
  std::string bytes;
  if (!EncodePng(DisplayPicture(display), bytes)) {
    // An encoding failure has no errno, hence the 0.
    error = messages::CannotWritePicture(path, 0);
    return false;
  }
  if (const int error_number = ReplaceOutputFile(path, bytes); error_number != 0) {
    error = messages::CannotWritePicture(path, error_number);
    return false;
  }
  return true;
}

}  // namespace slau
