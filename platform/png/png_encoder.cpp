/*
 * Builds a whole PNG file in memory from an RGB picture. EncodePng numbers the colours through
 * PaletteOf, whose empty result switches it from palette indices to RGB triples. The rows are
 * packed into one buffer, compressed by zlib in one call and framed as chunks by AppendChunk. The
 * output is cleared first and filled only after the compression, so it is empty whenever the
 * result is false.
 */
#include "platform/png/png_encoder.h"

#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace slau {
namespace {

constexpr char kSignature[] = "\x89PNG\r\n\x1a\n";
constexpr std::uint8_t kIndexedColour = 3;
constexpr std::uint8_t kTrueColour = 2;
constexpr std::uint8_t kNoFilter = 0;

// The most significant byte goes first, as PNG wants it: 258 becomes 00 00 01 02.
void AppendBigEndian(std::string& out, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>((value >> shift) & 0xFF);
}

// A chunk: its length, its type, its data and the CRC of the type and the data.
void AppendChunk(std::string& out, const char (&type)[5], std::string_view data) {
  // The length counts the data alone, without the type and the CRC.
  AppendBigEndian(out, static_cast<std::uint32_t>(data.size()));
  const std::size_t crc_from = out.size();
  out.append(type, 4);
  out.append(data);
  // The pointer is taken after both appends, since either may move the string's buffer.
  const auto* covered = reinterpret_cast<const Bytef*>(out.data() + crc_from);
  AppendBigEndian(out, static_cast<std::uint32_t>(crc32(crc32(0, nullptr, 0), covered,
                                                        static_cast<uInt>(4 + data.size()))));
}

// The pixel as 0xRRGGBB; index counts pixels, not bytes.
std::uint32_t PixelAt(const RgbPicture& picture, std::size_t index) {
  const std::uint8_t* rgb = picture.bytes.data() + index * 3;
  return (std::uint32_t{rgb[0]} << 16) | (std::uint32_t{rgb[1]} << 8) | rgb[2];
}

// The colours in the order they first appear, and each pixel's number among them; no colours
// when there are more than 256.
struct Palette {
  std::vector<std::uint32_t> colours;
  std::vector<std::uint8_t> indices;
};

Palette PaletteOf(const RgbPicture& picture, std::size_t pixels) {
  Palette palette;
  palette.indices.resize(pixels);
  std::unordered_map<std::uint32_t, std::uint8_t> numbers;
  for (std::size_t i = 0; i < pixels; ++i) {
    const std::uint32_t colour = PixelAt(picture, i);
    // A new colour's number is the count of those before it. For the 257th the cast wraps to 0,
    // but the function returns before that number is used.
    auto [at, added] = numbers.try_emplace(colour, static_cast<std::uint8_t>(numbers.size()));
    if (added) {
      if (palette.colours.size() == 256) return {};
      palette.colours.push_back(colour);
    }
    palette.indices[i] = at->second;
  }
  return palette;
}

// PNG allows 1, 2, 4 or 8 bits for an index: 2 colours take 1 bit, 3 take 2, 5 take 4 and 17 take
// 8.
int BitsForColours(std::size_t colours) {
  for (const int bits : {1, 2, 4}) {
    if (colours <= (std::size_t{1} << bits)) return bits;
  }
  return 8;
}

}  // namespace

bool EncodePng(const RgbPicture& picture, std::string& bytes) {
  bytes.clear();
  if (picture.width <= 0 || picture.height <= 0) return false;
  const auto width = static_cast<std::size_t>(picture.width);
  const auto height = static_cast<std::size_t>(picture.height);
  const std::size_t pixels = width * height;
  // Keeps PixelAt and the row copies below within the picture's bytes.
  if (picture.bytes.size() != pixels * 3) return false;

  const Palette palette = PaletteOf(picture, pixels);
  // The picture has at least one pixel here, so no colours can only mean too many.
  const bool indexed = !palette.colours.empty();
  const int bits = indexed ? BitsForColours(palette.colours.size()) : 8;
  // Rounded up to whole bytes: 10 pixels of 2 bits are 20 bits, so 3 bytes.
  const std::size_t row_bytes = indexed ? (width * bits + 7) / 8 : width * 3;

  // Each row is its filter byte (none) and its pixels, packed from the high bits.
  std::string rows(height * (1 + row_bytes), '\0');
  for (std::size_t y = 0; y < height; ++y) {
    char* row = rows.data() + y * (1 + row_bytes);
    row[0] = static_cast<char>(kNoFilter);
    auto* data = reinterpret_cast<std::uint8_t*>(row + 1);
    if (!indexed) {
      std::copy_n(picture.bytes.data() + y * width * 3, width * 3, data);
      continue;
    }
    const int per_byte = 8 / bits;
    for (std::size_t x = 0; x < width; ++x) {
      // The leftmost pixel takes the highest bits: at 2 bits, x = 0 shifts by 6, x = 1 by 4, and x
      // = 5 by 4 in the second byte.
      const int shift = 8 - bits * (1 + static_cast<int>(x % per_byte));
      // The |= relies on the rows starting as zeros; unused bits at a row's end stay 0.
      data[x / per_byte] |= static_cast<std::uint8_t>(palette.indices[y * width + x] << shift);
    }
  }
  // An upper bound at first; compress2 puts the real size in its place, to which the string is
  // then cut.
  uLongf compressed_size = compressBound(static_cast<uLong>(rows.size()));
  std::string compressed(compressed_size, '\0');
  if (compress2(reinterpret_cast<Bytef*>(compressed.data()), &compressed_size,
                reinterpret_cast<const Bytef*>(rows.data()), static_cast<uLong>(rows.size()),
                Z_BEST_COMPRESSION) != Z_OK) {
    return false;
  }
  compressed.resize(compressed_size);

  std::string header;
  AppendBigEndian(header, static_cast<std::uint32_t>(width));
  AppendBigEndian(header, static_cast<std::uint32_t>(height));
  header += static_cast<char>(bits);
  header += static_cast<char>(indexed ? kIndexedColour : kTrueColour);
  header += std::string(3, '\0');  // deflate, adaptive filtering, no interlace

  bytes.append(kSignature, 8);
  AppendChunk(bytes, "IHDR", header);
  // The palette has to come before the image data.
  if (indexed) {
    std::string entries;
    for (const std::uint32_t colour : palette.colours) {
      for (int shift = 16; shift >= 0; shift -= 8) {
        entries += static_cast<char>((colour >> shift) & 0xFF);
      }
    }
    AppendChunk(bytes, "PLTE", entries);
  }
  AppendChunk(bytes, "IDAT", compressed);
  AppendChunk(bytes, "IEND", {});
  return true;
}

}  // namespace slau
