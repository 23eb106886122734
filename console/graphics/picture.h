#pragma once
// Pictures captured from the graphics screen and put back on it.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace slau {

class Console;

// A byte array of fixed capacity holding one captured rectangle: its width and height in pixels
// (16-bit words, low byte first), then the rows from top to bottom, each row its plane 0 bytes,
// then planes 1, 2 and 3, ceil(width / 8) bytes each, the leftmost pixel in the top bit.
class PictureBuffer {
 public:
  explicit PictureBuffer(std::size_t capacity) : bytes_(capacity, 0) {}

  std::size_t capacity() const { return bytes_.size(); }
  std::uint8_t* data() { return bytes_.data(); }
  const std::uint8_t* data() const { return bytes_.data(); }
  int Width() const { return Word(0); }
  int Height() const { return Word(2); }

 private:
  int Word(std::size_t at) const {
    return at + 1 < bytes_.size() ? bytes_[at] | bytes_[at + 1] << 8 : 0;
  }
  std::vector<std::uint8_t> bytes_;
};

inline constexpr std::size_t kPictureHeaderBytes = 4;

// Bytes a picture of w x h pixels takes, its width and height words included.
constexpr std::size_t PictureBytes(long width, long height) {
  return kPictureHeaderBytes + static_cast<std::size_t>(height) * 4 * ((width + 7) / 8);
}

// Copies the rectangle with corners (x1, y1) and (x2, y2), bounds included, into the buffer. A
// rectangle off the screen, or a buffer too small for it, is an illegal call.
void CapturePicture(const Console& console, long x1, long y1, long x2, long y2,
                    PictureBuffer& buffer);

// Each screen pixel under the picture, its top-left pixel at (x, y), becomes its colour number
// exclusive-or the picture's. A picture that would not lie wholly on the screen is an illegal
// call; an empty one changes nothing.
void PutPictureXor(Console& console, long x, long y, const PictureBuffer& buffer);

}  // namespace slau
