#include "platform/terminal/graphics/sixel_encoder.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "platform/frame/pc_palette.h"

namespace slau {
namespace {

constexpr int kBandHeight = 6;
constexpr char kEmptySixel = '?';  // 63: the sixel of no pixels; 63 + bits for the others

void AppendNumber(std::string& out, int value) {
  char digits[12];
  int count = 0;
  do {
    digits[count++] = static_cast<char>('0' + value % 10);
    value /= 10;
  } while (value > 0);
  while (count > 0) out += digits[--count];
}

// Writes runs of one sixel, with a repeat introducer where it is shorter.
class RunWriter {
 public:
  explicit RunWriter(std::string& out) : out_(out) {}
  void Add(char sixel, int count) {
    if (count <= 0) return;
    if (sixel == sixel_) {
      count_ += count;
      return;
    }
    Flush();
    sixel_ = sixel;
    count_ = count;
  }
  // Ends the row of one colour; empty sixels at its end are left out.
  void Finish() {
    if (sixel_ != kEmptySixel) Flush();
    sixel_ = 0;
    count_ = 0;
  }

 private:
  void Flush() {
    if (count_ >= 4) {
      out_ += '!';
      AppendNumber(out_, count_);
      out_ += sixel_;
    } else {
      out_.append(static_cast<std::size_t>(count_), sixel_);
    }
  }
  std::string& out_;
  char sixel_ = 0;
  int count_ = 0;
};

}  // namespace

std::string EncodeSixel(const Display& display, const PictureSize& size) {
  const int width = size.width_px;
  const int bands = (size.height_px + kBandHeight - 1) / kBandHeight;
  // How many picture columns show each screen column (0 when the picture is narrower).
  std::vector<int> span(kGraphicsWidth, 0);
  for (int x = 0; x < width; ++x) ++span[SourceX(x, size)];

  std::array<bool, 16> used{};
  used[display.background_colour & 15] = true;
  for (const std::uint8_t pixel : display.pixels) {
    if (pixel != 0) used[pixel & 15] = true;
  }

  std::string out = "\x1bP0;1;0q\"1;1;";
  AppendNumber(out, width);
  out += ';';
  AppendNumber(out, bands * kBandHeight);
  for (int colour = 0; colour < 16; ++colour) {
    if (!used[colour]) continue;
    const Rgb rgb = kPcPalette[colour];
    out += '#';
    AppendNumber(out, colour);
    out += ";2;";
    AppendNumber(out, SixelLevel(rgb.red));
    out += ';';
    AppendNumber(out, SixelLevel(rgb.green));
    out += ';';
    AppendNumber(out, SixelLevel(rgb.blue));
  }

  // The six bits of each screen column in each colour, for one band.
  std::array<std::array<std::uint8_t, kGraphicsWidth>, 16> bits{};
  RunWriter runs(out);
  for (int band = 0; band < bands; ++band) {
    std::array<long, 16> area{};
    for (auto& row : bits) row.fill(0);
    for (int k = 0; k < kBandHeight; ++k) {
      const int y = band * kBandHeight + k;
      const std::uint8_t bit = static_cast<std::uint8_t>(1 << k);
      if (y >= size.height_px) {
        const int colour = display.background_colour & 15;
        for (int x = 0; x < kGraphicsWidth; ++x) bits[colour][x] |= bit;
        area[colour] += width;
        continue;
      }
      const std::uint8_t* row = &display.pixels[SourceY(y, size) * kGraphicsWidth];
      for (int x = 0; x < kGraphicsWidth; ++x) {
        const int colour = row[x] == 0 ? display.background_colour & 15 : row[x] & 15;
        bits[colour][x] |= bit;
        area[colour] += span[x];
      }
    }
    // The colour with the most pixels fills the whole band; the others are drawn over it.
    const int ground = static_cast<int>(std::max_element(area.begin(), area.end()) - area.begin());
    out += '#';
    AppendNumber(out, ground);
    runs.Add('~', width);
    runs.Finish();
    for (int colour = 0; colour < 16; ++colour) {
      if (colour == ground || area[colour] == 0) continue;
      out += "$#";
      AppendNumber(out, colour);
      for (int x = 0; x < kGraphicsWidth; ++x) {
        runs.Add(static_cast<char>(kEmptySixel + bits[colour][x]), span[x]);
      }
      runs.Finish();
    }
    if (band + 1 < bands) out += '-';
  }
  out += "\x1b\\";
  return out;
}

}  // namespace slau
