#include "platform/terminal/graphics/symbol_picture.h"

#include <algorithm>
#include <array>
#include <bit>

#include "console/graphics/glyph_tables.h"
#include "console/text/cp866.h"

namespace slau {
namespace {

CellMask GlyphPixels(std::uint8_t code) {
  CellMask pixels = 0;
  for (const std::uint8_t row : kGlyphs8x8[code]) pixels = pixels << 8 | row;
  return pixels;
}

// True when no 2x2 square of the cell lies wholly in the mask: a line, not an area.
bool IsThin(CellMask mask) {
  constexpr CellMask kNotLastColumn = ~(CellMask{0x0101010101010101});
  const CellMask pairs = mask & (mask << 1) & kNotLastColumn;  // with the pixel to the right
  return (pairs & (pairs << 8)) == 0;                          // and with the row below
}

struct CellColours {
  std::array<CellMask, 16> masks{};
  std::array<int, 16> counts{};
  std::vector<int> present;  // the colours the cell shows, in order
};

// The pixels of the cell at row, column by the colour they are shown in.
CellColours ColoursOfCell(const Display& display, int row, int column) {
  const int background = display.background_colour & 15;
  CellColours colours;
  const int left = (column - 1) * kTextCellWidth, top = (row - 1) * kTextCellHeight;
  for (int dy = 0; dy < kTextCellHeight; ++dy) {
    const std::uint8_t* pixels = &display.pixels[(top + dy) * kGraphicsWidth + left];
    for (int dx = 0; dx < kTextCellWidth; ++dx) {
      const int colour = pixels[dx] == 0 ? background : pixels[dx] & 15;
      colours.masks[colour] |= PixelBit(dx, dy);
    }
  }
  for (int colour = 0; colour < 16; ++colour) {
    colours.counts[colour] = std::popcount(colours.masks[colour]);
    if (colours.counts[colour] > 0) colours.present.push_back(colour);
  }
  return colours;
}

// The feature: a line (no 2x2 square of its colour) rather than an area; among lines, the
// colour that is rarer on the whole screen (a point's marker over the curve through it, a new
// curve over an old one), then the one with more pixels here, then one that is not the
// background. The ground: the largest of the other colours. Other lines in the cell are drawn
// with the feature, in its colour, so that neither breaks off; the rest of the cell is shown in
// the ground colour.
SymbolCell FeatureCell(const CellColours& colours, int background,
                       const std::array<long, 16>& screen) {
  const std::vector<int>& present = colours.present;
  const int largest = *std::max_element(present.begin(), present.end(), [&](int x, int y) {
    return colours.counts[x] < colours.counts[y];
  });
  const auto thin = [&](int colour) { return IsThin(colours.masks[colour]); };
  int feature = -1;
  const auto better_feature = [&](int candidate) {
    if (feature < 0) return true;
    if (thin(candidate) != thin(feature)) return thin(candidate);
    if (thin(candidate) && screen[candidate] != screen[feature]) {
      return screen[candidate] < screen[feature];
    }
    if (colours.counts[candidate] != colours.counts[feature]) {
      return colours.counts[candidate] > colours.counts[feature];
    }
    return feature == background;
  };
  for (const int colour : present) {
    if (colour != largest && better_feature(colour)) feature = colour;
  }
  int ground = -1;
  for (const int colour : present) {
    if (colour != feature && (ground < 0 || colours.counts[colour] > colours.counts[ground])) {
      ground = colour;
    }
  }
  CellMask feature_pixels = colours.masks[feature];
  if (thin(feature)) {
    for (const int colour : present) {
      if (colour != ground && thin(colour)) feature_pixels |= colours.masks[colour];
    }
  }
  const SymbolChoice choice = ChooseSymbol(feature_pixels);
  return choice.inverted ? SymbolCell{choice.character, ground, feature}
                         : SymbolCell{choice.character, feature, ground};
}

}  // namespace

SymbolPicture::SymbolPicture() {
  // Letters, digits and signs before the picture glyphs of codes 1..31 and 127, so that a glyph
  // that both have reads as the letter; within those, the lower code (Latin before Cyrillic).
  std::vector<int> order;
  for (int code = 32; code < 256; ++code) {
    if (code != 127) order.push_back(code);
  }
  for (int code = 1; code < 32; ++code) order.push_back(code);
  order.push_back(127);
  for (const int code : order) {
    const CellMask pixels = GlyphPixels(static_cast<std::uint8_t>(code));
    if (pixels == 0 || pixels == ~CellMask{0}) continue;  // blank or full: one colour
    const auto at = std::lower_bound(
        glyphs_.begin(), glyphs_.end(), pixels,
        [](const GlyphEntry& entry, CellMask value) { return entry.pixels < value; });
    if (at == glyphs_.end() || at->pixels != pixels) {
      glyphs_.insert(at, {pixels, static_cast<std::uint8_t>(code)});
    }
  }
}

std::optional<std::uint8_t> SymbolPicture::GlyphCode(CellMask pixels) const {
  const auto at = std::lower_bound(
      glyphs_.begin(), glyphs_.end(), pixels,
      [](const GlyphEntry& entry, CellMask value) { return entry.pixels < value; });
  if (at == glyphs_.end() || at->pixels != pixels) return std::nullopt;
  return at->code;
}

namespace {

std::array<long, 16> ShownColourCounts(const Display& display) {
  std::array<long, 16> counts{};
  for (const std::uint8_t pixel : display.pixels) {
    ++counts[pixel == 0 ? display.background_colour & 15 : pixel & 15];
  }
  return counts;
}

}  // namespace

std::vector<SymbolCell> SymbolPicture::Cells(const Display& display) const {
  const ColourCounts screen = ShownColourCounts(display);
  std::vector<SymbolCell> cells;
  cells.reserve(kScreenRows * kScreenColumns);
  for (int row = 1; row <= kScreenRows; ++row) {
    for (int column = 1; column <= kScreenColumns; ++column) {
      cells.push_back(CellAt(display, row, column, screen));
    }
  }
  return cells;
}

SymbolCell SymbolPicture::CellAt(const Display& display, int row, int column) const {
  return CellAt(display, row, column, ShownColourCounts(display));
}

SymbolCell SymbolPicture::CellAt(const Display& display, int row, int column,
                                 const ColourCounts& screen) const {
  const int background = display.background_colour & 15;
  const CellColours colours = ColoursOfCell(display, row, column);
  const std::vector<int>& present = colours.present;
  if (present.size() == 1) return {U' ', present[0], present[0]};

  if (present.size() == 2) {
    // Text: the character written there if its glyph is what the cell shows, else any glyph that
    // is; where both colours could be the glyph's, the ground is the background colour, or the
    // larger part.
    const int a = present[0], b = present[1];
    const std::uint8_t written = display.At(row, column).character;
    const CellMask written_pixels = GlyphPixels(written);
    if (written_pixels == colours.masks[a]) return {kCp866Glyphs[written], a, b};
    if (written_pixels == colours.masks[b]) return {kCp866Glyphs[written], b, a};
    const std::optional<std::uint8_t> as_a = GlyphCode(colours.masks[a]);
    const std::optional<std::uint8_t> as_b = GlyphCode(colours.masks[b]);
    if (as_a && as_b) {
      const bool a_is_ground =
          a == background || (b != background && colours.counts[a] > colours.counts[b]);
      return a_is_ground ? SymbolCell{kCp866Glyphs[*as_b], b, a}
                         : SymbolCell{kCp866Glyphs[*as_a], a, b};
    }
    if (as_a) return {kCp866Glyphs[*as_a], a, b};
    if (as_b) return {kCp866Glyphs[*as_b], b, a};
  }
  return FeatureCell(colours, background, screen);
}

}  // namespace slau
