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

// The header's palette: the colours the picture shows, the background among them.
void AppendPalette(std::string& out, const Display& display) {
  std::array<bool, 16> used{};
  used[display.background_colour & 15] = true;
  for (const std::uint8_t pixel : display.pixels) {
    if (pixel != 0) used[pixel & 15] = true;
  }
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
}

// One band of six picture rows: the six bits of each screen column in each colour, and the
// picture pixels of each colour.
struct SixelBand {
  std::array<std::array<std::uint8_t, kGraphicsWidth>, 16> bits{};
  std::array<long, 16> area{};
};

void FillBand(SixelBand& out, int band, const Display& display, const PictureSize& size,
              const std::vector<int>& span) {
  out.area.fill(0);
  for (auto& row : out.bits) row.fill(0);
  for (int k = 0; k < kBandHeight; ++k) {
    const int y = band * kBandHeight + k;
    const std::uint8_t bit = static_cast<std::uint8_t>(1 << k);
    if (y >= size.height_px) {
      const int colour = display.background_colour & 15;
      for (int x = 0; x < kGraphicsWidth; ++x) out.bits[colour][x] |= bit;
      out.area[colour] += size.width_px;
      continue;
    }
    const std::uint8_t* row = &display.pixels[SourceY(y, size) * kGraphicsWidth];
    for (int x = 0; x < kGraphicsWidth; ++x) {
      const int colour = row[x] == 0 ? display.background_colour & 15 : row[x] & 15;
      out.bits[colour][x] |= bit;
      out.area[colour] += span[x];
    }
  }
}

// The colour with the most pixels fills the whole band; the others are drawn over it.
void AppendBand(std::string& out, RunWriter& runs, const SixelBand& band, int width,
                const std::vector<int>& span) {
  const int ground =
      static_cast<int>(std::max_element(band.area.begin(), band.area.end()) - band.area.begin());
  out += '#';
  AppendNumber(out, ground);
  runs.Add('~', width);
  runs.Finish();
  for (int colour = 0; colour < 16; ++colour) {
    if (colour == ground || band.area[colour] == 0) continue;
    out += "$#";
    AppendNumber(out, colour);
    for (int x = 0; x < kGraphicsWidth; ++x) {
      runs.Add(static_cast<char>(kEmptySixel + band.bits[colour][x]), span[x]);
    }
    runs.Finish();
  }
}

}  // namespace

std::string EncodeSixel(const Display& display, const PictureSize& size) {
  const int width = size.width_px;
  const int bands = (size.height_px + kBandHeight - 1) / kBandHeight;
  // How many picture columns show each screen column (0 when the picture is narrower).
  std::vector<int> span(kGraphicsWidth, 0);
  for (int x = 0; x < width; ++x) ++span[SourceX(x, size)];

  std::string out = "\x1bP0;1;0q\"1;1;";
  AppendNumber(out, width);
  out += ';';
  AppendNumber(out, bands * kBandHeight);
  AppendPalette(out, display);

  SixelBand band_bits;
  RunWriter runs(out);
  for (int band = 0; band < bands; ++band) {
    FillBand(band_bits, band, display, size, span);
    AppendBand(out, runs, band_bits, width, span);
    if (band + 1 < bands) out += '-';
  }
  out += "\x1b\\";
  return out;
}

}  // namespace slau
