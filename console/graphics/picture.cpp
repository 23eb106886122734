#include "console/graphics/picture.h"

#include <algorithm>
#include <cstdint>

#include "console/runtime_error.h"
#include "console/text/console.h"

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

// Pixels are colour numbers, one byte each; a picture keeps them as four planes of bits, eight
// pixels to a byte, the leftmost in the top bit. Both directions take eight pixels at a time as
// an 8x8 matrix of bits in a 64-bit word, pixel i in byte 7 - i and its bit k at bit k of that
// byte (the word is put together and taken apart by shifts, so the byte order of the machine
// does not matter). Transposed, byte k of the word is plane k's byte of those pixels.

// Swaps bit 8r + c with bit 8c + r: three rounds that exchange the off-diagonal halves of the
// 2x2, 4x4 and 8x8 blocks.
constexpr std::uint64_t Transposed(std::uint64_t x) {
  std::uint64_t t = (x ^ (x >> 7)) & 0x00AA00AA00AA00AAull;
  x ^= t ^ (t << 7);
  t = (x ^ (x >> 14)) & 0x0000CCCC0000CCCCull;
  x ^= t ^ (t << 14);
  t = (x ^ (x >> 28)) & 0x00000000F0F0F0F0ull;
  x ^= t ^ (t << 28);
  return x;
}

// Up to eight pixels from the left, pixel i in byte 7 - i; missing pixels are 0.
std::uint64_t PixelWord(const std::uint8_t* pixels, long count) {
  if (count == 8) {
    return std::uint64_t{pixels[0]} << 56 | std::uint64_t{pixels[1]} << 48 |
           std::uint64_t{pixels[2]} << 40 | std::uint64_t{pixels[3]} << 32 |
           std::uint64_t{pixels[4]} << 24 | std::uint64_t{pixels[5]} << 16 |
           std::uint64_t{pixels[6]} << 8 | std::uint64_t{pixels[7]};
  }
  std::uint64_t word = 0;
  for (long i = 0; i < count; ++i) word |= std::uint64_t{pixels[i]} << (8 * (7 - i));
  return word;
}

}  // namespace

void CapturePicture(const Console& console, long x1, long y1, long x2, long y2,
                    PictureBuffer& buffer) {
  CheckGraphics(console, "CapturePicture");
  const std::int64_t left = std::min(x1, x2), top = std::min(y1, y2);
  const std::int64_t width = std::int64_t{std::max(x1, x2)} - left + 1;
  const std::int64_t height = std::int64_t{std::max(y1, y2)} - top + 1;
  if (!RectangleOnScreen(left, top, width, height) ||
      PictureBytes(width, height) > buffer.capacity()) {
    FatalError(kIllegalFunctionCall, "CapturePicture");
  }
  std::uint8_t* out = buffer.data();
  out[0] = static_cast<std::uint8_t>(width & 0xFF);
  out[1] = static_cast<std::uint8_t>(width >> 8);
  out[2] = static_cast<std::uint8_t>(height & 0xFF);
  out[3] = static_cast<std::uint8_t>(height >> 8);
  out += kPictureHeaderBytes;
  const long row_bytes = static_cast<long>((width + 7) / 8);
  for (std::int64_t y = 0; y < height; ++y) {
    const std::uint8_t* row = &console.display().pixels[(top + y) * kGraphicsWidth + left];
    for (long byte = 0; byte < row_bytes; ++byte) {
      const long count = std::min<long>(8, static_cast<long>(width) - 8 * byte);
      const std::uint64_t planes = Transposed(PixelWord(row + 8 * byte, count));
      out[byte] = static_cast<std::uint8_t>(planes);
      out[row_bytes + byte] = static_cast<std::uint8_t>(planes >> 8);
      out[2 * row_bytes + byte] = static_cast<std::uint8_t>(planes >> 16);
      out[3 * row_bytes + byte] = static_cast<std::uint8_t>(planes >> 24);
    }
    out += kPlanes * row_bytes;
  }
}

void PutPictureXor(Console& console, long x, long y, const PictureBuffer& buffer) {
  CheckGraphics(console, "PutPictureXor");
  const long width = buffer.Width(), height = buffer.Height();
  if (width == 0 || height == 0) return;
  if (!RectangleOnScreen(x, y, width, height) || PictureBytes(width, height) > buffer.capacity()) {
    FatalError(kIllegalFunctionCall, "PutPictureXor");
  }
  const std::uint8_t* in = buffer.data() + kPictureHeaderBytes;
  const long row_bytes = (width + 7) / 8;
  for (long row = 0; row < height; ++row) {
    std::uint8_t* pixels = &console.display().pixels[(y + row) * kGraphicsWidth + x];
    for (long byte = 0; byte < row_bytes; ++byte) {
      std::uint64_t planes = 0;
      for (int plane = 0; plane < kPlanes; ++plane) {
        planes |= std::uint64_t{in[plane * row_bytes + byte]} << (8 * plane);
      }
      const std::uint64_t change = Transposed(planes);
      const long count = std::min<long>(8, width - 8 * byte);
      for (long i = 0; i < count; ++i) {
        pixels[8 * byte + i] ^= static_cast<std::uint8_t>(change >> (8 * (7 - i)));
      }
    }
    in += kPlanes * row_bytes;
  }
}

}  // namespace slau
