/*
 * Encodes the display once, then tries file names made from the moment until one is free. EEXIST
 * from WriteNewFile moves the search to the next number; any other outcome, success included, ends
 * it.
 */
#include "platform/png/screen_picture.h"

#include <cerrno>

#include "platform/files/posix_files.h"
#include "platform/frame/display_picture.h"
#include "platform/png/png_dump.h"

namespace slau {
namespace {

// Names tried for one second before giving up: far more pictures than a key can be pressed.
constexpr int kMostPicturesASecond = 1000;

std::string MomentName(std::time_t now) {
  std::tm local{};
  // The zeros stand as the stamp when the time cannot be converted to local time.
  char stamp[32] = "00000000-000000";
  if (localtime_r(&now, &local) != nullptr) {
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
  }
  return std::string("slau-") + stamp;
}

}  // namespace

ScreenPictureResult SaveScreenPicture(const Display& display, std::time_t now) {
  ScreenPictureResult result;
  std::string bytes;
  if (!EncodePng(DisplayPicture(display), bytes)) {
    // The name stays empty here, as no file was tried.
    result.error_number = EIO;
    return result;
  }
  const std::string stem = MomentName(now);
  for (int number = 1; number <= kMostPicturesASecond; ++number) {
    result.name = stem;
    if (number > 1) {
      result.name += '-';
      result.name += std::to_string(number);
    }
    result.name += ".png";
    result.error_number = WriteNewFile(result.name, bytes);
    if (result.error_number != EEXIST) return result;
  }
  // Every name was taken: the result holds the last one tried and EEXIST.
  return result;
}

}  // namespace slau
