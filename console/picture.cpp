/*
 * Copies a rectangle of graphics-screen pixels into a PictureBuffer and XORs such a picture back
 * onto the display. Both directions share one layout: a header with width and height, then for
 * each pixel row four one-bit planes, lowest colour bit first. Mode, bounds and capacity are
 * checked before any pixel is copied.
 */
#include "console/picture.h"

#include <algorithm>

#include "console/console.h"
#include "console/runtime_error.h"

namespace slau {
namespace {

constexpr int kPlanes = 4;

void CheckGraphics(const Console& console, const char* where) {
  if (console.display().mode != ScreenMode::kGraphics) FatalError(kIllegalFunctionCall, where);
}

bool RectangleOnScreen(std::int64_t left, std::int64_t top, std::int64_t width,
                       std::int64_t height) {
  return left >= 0 && top >= 0 && width >= 1 && height >= 1 && left + width <= kGraphicsWidth &&
         top + height <= kGraphicsHeight;
}

}  // namespace

void CapturePicture(const Console& console, long x1, long y1, long x2, long y2,
                    PictureBuffer& buffer) {
  CheckGraphics(console, "CapturePicture");
  const std::int64_t left = std::min(x1, x2), top = std::min(y1, y2);
  // Corners are inclusive and come in either order: x1 = 9, x2 = 0 gives left 0, width 10.
  const std::int64_t width = std::int64_t{std::max(x1, x2)} - left + 1;
  const std::int64_t height = std::int64_t{std::max(y1, y2)} - top + 1;
  if (!RectangleOnScreen(left, top, width, height) ||
      PictureBytes(width, height) > buffer.capacity()) {
    FatalError(kIllegalFunctionCall, "CapturePicture");
  }
  const Display& display = console.display();
  std::uint8_t* out = buffer.data();
  // Sizes are stored low byte first: width 640 (280h) becomes 80h, 02h.
  out[0] = static_cast<std::uint8_t>(width & 0xFF);
  out[1] = static_cast<std::uint8_t>(width >> 8);
  out[2] = static_cast<std::uint8_t>(height & 0xFF);
  out[3] = static_cast<std::uint8_t>(height >> 8);
  out += kPictureHeaderBytes;
  // Each plane row fills whole bytes: width 10 takes 2.
  const long row_bytes = (width + 7) / 8;
  for (long y = 0; y < height; ++y) {
    for (int plane = 0; plane < kPlanes; ++plane) {
      // Cleared first because the loop below only sets bits.
      std::fill(out, out + row_bytes, 0);
      for (long x = 0; x < width; ++x) {
        const int colour = display.Pixel(static_cast<int>(left + x), static_cast<int>(top + y));
        // The leftmost pixel is the highest bit: x = 10 sets 20h in byte 1.
        if (colour & (1 << plane)) out[x / 8] |= static_cast<std::uint8_t>(0x80 >> (x % 8));
      }
      out += row_bytes;
    }
  }
}

void PutPictureXor(Console& console, long x, long y, const PictureBuffer& buffer) {
  CheckGraphics(console, "PutPictureXor");
  const long width = buffer.Width(), height = buffer.Height();
  // An empty picture draws nothing, wherever it is put.
  if (width == 0 || height == 0) return;
  if (!RectangleOnScreen(x, y, width, height) || PictureBytes(width, height) > buffer.capacity()) {
    FatalError(kIllegalFunctionCall, "PutPictureXor");
  }
  Display& display = console.display();
  const std::uint8_t* in = buffer.data() + kPictureHeaderBytes;
  const long row_bytes = (width + 7) / 8;
  for (long row = 0; row < height; ++row) {
    for (int plane = 0; plane < kPlanes; ++plane) {
      for (long column = 0; column < width; ++column) {
        if (in[column / 8] & (0x80 >> (column % 8))) {
          // XOR makes a second put at the same place restore the former pixels.
          display.Pixel(static_cast<int>(x + column), static_cast<int>(y + row)) ^=
              static_cast<std::uint8_t>(1 << plane);
        }
      }
      in += row_bytes;
    }
  }
}

}  // namespace slau
