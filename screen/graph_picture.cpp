#include "screen/graph_picture.h"

#include <algorithm>
#include <string>

#include "console/graphics/block_file.h"
#include "console/text/colours.h"
#include "console/text/console.h"

namespace slau {
namespace {

constexpr long kStripRows = 66;
constexpr std::size_t kStripPlaneBytes = kStripRows * 4 * (kGraphicsWidth / 8);  // 21 120
// What a picture file holds behind its header: the strip's plane rows and a zero filler.
constexpr std::size_t kStripFileDataBytes = 21400;
constexpr std::uint16_t kPictureFileOffset = 1748;

struct Strip {
  const char* file;  // empty for the strip kept in memory
  long top_row;
};
constexpr Strip kBottomStrip{"EKR1", 132};
constexpr Strip kMiddleStrip{"EKR2", 66};
constexpr Strip kTopStrip{"", 0};

void Capture(Console& console, PictureBuffer& buffer, const Strip& strip) {
  CapturePicture(console, 0, strip.top_row, kGraphicsWidth - 1, strip.top_row + kStripRows - 1,
                 buffer);
}

void SaveStrip(Console& console, PictureBuffer& buffer, const Strip& strip) {
  Capture(console, buffer, strip);
  std::string data(kStripFileDataBytes, '\0');
  data.replace(0, kStripPlaneBytes,
               reinterpret_cast<const char*>(buffer.data() + kPictureHeaderBytes),
               kStripPlaneBytes);
  SaveBlockFile(console.platform(), strip.file, kPictureFileOffset, data);
}

// The strip's plane rows replace those in the buffer; the width and height words stay. A file
// that holds fewer plane bytes leaves the rest of the strip empty, rather than showing what the
// buffer held before (the top strip) in its place.
void RestoreStrip(Console& console, PictureBuffer& buffer, const Strip& strip) {
  std::uint8_t* planes = buffer.data() + kPictureHeaderBytes;
  const std::size_t loaded =
      LoadBlockFile(console.platform(), strip.file, planes, kStripPlaneBytes);
  std::fill(planes + loaded, planes + kStripPlaneBytes, std::uint8_t{0});
  PutPictureXor(console, 0, strip.top_row, buffer);
}

}  // namespace

void GraphPicture(Console& console, SavedPictures& pictures, GraphPictureMode mode) {
  PictureBuffer& buffer = pictures.ImageBuffer;
  if (mode == GraphPictureMode::kSave) {
    SaveStrip(console, buffer, kBottomStrip);
    SaveStrip(console, buffer, kMiddleStrip);
    Capture(console, buffer, kTopStrip);
    return;
  }
  console.EnterGraphicsMode();
  console.SetColour(colour::kDarkGrey, colour::kCyan);
  PutPictureXor(console, 0, kTopStrip.top_row, buffer);
  RestoreStrip(console, buffer, kMiddleStrip);
  RestoreStrip(console, buffer, kBottomStrip);
}

}  // namespace slau
