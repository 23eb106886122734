/*
 * Encodes the display in four steps: RgbPixels scales it to 24-bit colour, Compressed deflates
 * that with zlib, Base64 makes it printable, and EncodeKitty cuts the result into escape
 * sequences. Each step holds its whole result in memory, and only the first command carries the
 * image's format and size.
 */
#include "platform/terminal/graphics/kitty_encoder.h"

#include <zlib.h>

#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

#include "platform/frame/pc_palette.h"

namespace slau {
namespace {

// The protocol takes at most 4096 bytes of base64 in one command.
constexpr std::size_t kChunkBytes = 4096;

std::vector<std::uint8_t> RgbPixels(const Display& display, const PictureSize& size) {
  const std::size_t row_bytes = static_cast<std::size_t>(size.width_px) * 3;
  std::vector<std::uint8_t> rgb(row_bytes * static_cast<std::size_t>(size.height_px));
  int drawn_source_row = -1;
  for (int y = 0; y < size.height_px; ++y) {
    std::uint8_t* row = &rgb[static_cast<std::size_t>(y) * row_bytes];
    const int source_row = SourceY(y, size);
    // Rows that map to the same screen row are copied from the one above. At a height of 400, rows
    // 0 and 1 both show screen row 0. The start value -1 matches no row, so the first is never
    // copied.
    if (source_row == drawn_source_row) {
      std::memcpy(row, row - row_bytes, row_bytes);
      continue;
    }
    drawn_source_row = source_row;
    const std::uint8_t* source = &display.pixels[source_row * kGraphicsWidth];
    for (int x = 0; x < size.width_px; ++x) {
      const std::uint8_t pixel = source[SourceX(x, size)];
      const Rgb colour = kPcPalette[pixel == 0 ? display.background_colour & 15 : pixel & 15];
      *row++ = colour.red;
      *row++ = colour.green;
      *row++ = colour.blue;
    }
  }
  return rgb;
}

std::string Base64(const std::vector<std::uint8_t>& bytes) {
  constexpr std::string_view kDigits =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  out.reserve((bytes.size() + 2) / 3 * 4);
  std::size_t i = 0;
  for (; i + 3 <= bytes.size(); i += 3) {
    const std::uint32_t group = bytes[i] << 16 | bytes[i + 1] << 8 | bytes[i + 2];
    out += kDigits[group >> 18];
    out += kDigits[(group >> 12) & 63];
    out += kDigits[(group >> 6) & 63];
    out += kDigits[group & 63];
  }
  // One or two bytes are left: missing bits count as zero and '=' fills the group to four
  // characters. A single byte 255 gives "/w==".
  if (i < bytes.size()) {
    const bool two = i + 1 < bytes.size();
    const std::uint32_t group = bytes[i] << 16 | (two ? bytes[i + 1] << 8 : 0);
    out += kDigits[group >> 18];
    out += kDigits[(group >> 12) & 63];
    out += two ? kDigits[(group >> 6) & 63] : '=';
    out += '=';
  }
  return out;
}

std::vector<std::uint8_t> Compressed(const std::vector<std::uint8_t>& bytes) {
  uLongf length = compressBound(static_cast<uLong>(bytes.size()));
  std::vector<std::uint8_t> out(length);
  if (compress2(out.data(), &length, bytes.data(), static_cast<uLong>(bytes.size()),
                Z_BEST_SPEED) != Z_OK) {
    return {};
  }
  // compress2 has put the real length in place of the bound.
  out.resize(length);
  return out;
}

}  // namespace

std::string EncodeKitty(const Display& display, const PictureSize& size) {
  const std::vector<std::uint8_t> data = Compressed(RgbPixels(display, size));
  // Empty data means that compression failed; no command is sent then.
  if (data.empty()) return {};
  const std::string payload = Base64(data);
  std::string out = "\x1b_Ga=T,f=24,o=z,s=" + std::to_string(size.width_px) +
                    ",v=" + std::to_string(size.height_px) +
                    ",c=" + std::to_string(kScreenColumns) + ",r=" + std::to_string(kScreenRows) +
                    ",C=1,q=2";
  for (std::size_t at = 0; at < payload.size(); at += kChunkBytes) {
    if (at > 0) out += "\x1b_Gq=2";
    // 5000 characters go out as 4096 with m=1, then 904 with m=0; exactly 4096 make one final
    // chunk.
    out += at + kChunkBytes < payload.size() ? ",m=1;" : ",m=0;";
    out.append(payload, at, kChunkBytes);
    out += "\x1b\\";
  }
  return out;
}

}  // namespace slau
