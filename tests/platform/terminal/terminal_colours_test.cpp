#include "platform/terminal/terminal_colours.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>

namespace slau {
namespace {

struct Rgb {
  int red, green, blue;
};

// The standard PC palette of colours 0..15.
constexpr std::array<Rgb, 16> kPcPalette = {{{0x00, 0x00, 0x00},
                                             {0x00, 0x00, 0xAA},
                                             {0x00, 0xAA, 0x00},
                                             {0x00, 0xAA, 0xAA},
                                             {0xAA, 0x00, 0x00},
                                             {0xAA, 0x00, 0xAA},
                                             {0xAA, 0x55, 0x00},
                                             {0xAA, 0xAA, 0xAA},
                                             {0x55, 0x55, 0x55},
                                             {0x55, 0x55, 0xFF},
                                             {0x55, 0xFF, 0x55},
                                             {0x55, 0xFF, 0xFF},
                                             {0xFF, 0x55, 0x55},
                                             {0xFF, 0x55, 0xFF},
                                             {0xFF, 0xFF, 0x55},
                                             {0xFF, 0xFF, 0xFF}}};

// The fixed part of the 256-colour palette: a 6x6x6 cube from 16, a grey ramp from 232.
Rgb Palette256(int index) {
  if (index >= 232) {
    const int grey = 8 + 10 * (index - 232);
    return {grey, grey, grey};
  }
  static constexpr int kLevels[] = {0, 95, 135, 175, 215, 255};
  const int cube = index - 16;
  return {kLevels[cube / 36], kLevels[(cube / 6) % 6], kLevels[cube % 6]};
}

int Distance(Rgb a, Rgb b) {
  return (a.red - b.red) * (a.red - b.red) + (a.green - b.green) * (a.green - b.green) +
         (a.blue - b.blue) * (a.blue - b.blue);
}

TEST(TerminalColours, EachPcColourIsTheNearestOfTheFixed256Colours) {
  for (int colour = 0; colour < 16; ++colour) {
    const int chosen = Distance(kPcPalette[colour], Palette256(kPcColour256[colour]));
    for (int index = 16; index < 256; ++index) {
      EXPECT_LE(chosen, Distance(kPcPalette[colour], Palette256(index)))
          << "PC colour " << colour << " is nearer to index " << index << " than to "
          << kPcColour256[colour];
    }
  }
}

TEST(TerminalColours, PcColoursMapToAnsiColours) {
  // black, blue, green, cyan, red, magenta, brown, grey in ANSI order, then the bright ones.
  const short expected[16] = {0, 4, 2, 6, 1, 5, 3, 7, 8, 12, 10, 14, 9, 13, 11, 15};
  for (int colour = 0; colour < 16; ++colour) {
    EXPECT_EQ(AnsiFromPcColour(colour), expected[colour]) << "PC colour " << colour;
  }
}

TEST(TerminalColours, ColourDepthFollowsColoursAndPairs) {
  struct Case {
    int colours, pairs;
    ColourDepth depth;
  } const cases[] = {
      {256, 65536, ColourDepth::k256},   {256, 256, ColourDepth::k256},
      {256, 64, ColourDepth::kAnsi8},    {16, 256, ColourDepth::kAnsi16},
      {16, 64, ColourDepth::kAnsi8},     {8, 64, ColourDepth::kAnsi8},
      {8, 63, ColourDepth::kMonochrome}, {0, 0, ColourDepth::kMonochrome},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ChooseColourDepth(c.colours, c.pairs), c.depth)
        << c.colours << " colours, " << c.pairs << " pairs";
  }
}

TEST(TerminalColours, AttributesBecomeTerminalStyles) {
  struct Case {
    std::uint8_t attribute;
    ColourDepth depth;
    TerminalStyle style;
  } const cases[] = {
      // bright white on red, the menu's highlight
      {0x4F, ColourDepth::k256, {231, 124, false, false, false}},
      {0x4F, ColourDepth::kAnsi16, {15, 1, false, false, false}},
      {0x4F, ColourDepth::kAnsi8, {7, 1, true, false, false}},
      {0x4F, ColourDepth::kMonochrome, {-1, -1, true, false, true}},
      // blue on light grey, the menu's items
      {0x71, ColourDepth::k256, {19, 248, false, false, false}},
      {0x71, ColourDepth::kAnsi8, {4, 7, false, false, false}},
      // Without colours the plain cells (on light grey or black) show normal and every other
      // background in reverse: the highlight and both correction markers (blue on cyan among
      // cells on light grey, and blue on light grey among cells on cyan) stand out.
      {0x71, ColourDepth::kMonochrome, {-1, -1, false, false, false}},
      {0x31, ColourDepth::kMonochrome, {-1, -1, false, false, true}},
      // blinking magenta on cyan
      {0xB5, ColourDepth::k256, {127, 37, false, true, false}},
      {0xB5, ColourDepth::kAnsi8, {5, 6, false, true, false}},
      // dark grey on black: bold black in 8 colours
      {0x08, ColourDepth::k256, {240, 16, false, false, false}},
      {0x08, ColourDepth::kAnsi16, {8, 0, false, false, false}},
      {0x08, ColourDepth::kAnsi8, {0, 0, true, false, false}},
      {0x07, ColourDepth::kMonochrome, {-1, -1, false, false, false}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(StyleForAttribute(c.attribute, c.depth), c.style)
        << "attribute " << static_cast<int>(c.attribute) << " depth " << static_cast<int>(c.depth);
  }
}

TEST(TerminalColours, SymbolCellsTakeBrightBackgrounds) {
  struct Case {
    int foreground, background;
    ColourDepth depth;
    TerminalStyle style;
  } const cases[] = {
      // dark grey on light grey: a line through the graph's box
      {8, 7, ColourDepth::k256, {240, 248, false, false, false}},
      {8, 7, ColourDepth::kAnsi16, {8, 7, false, false, false}},
      {8, 7, ColourDepth::kAnsi8, {0, 7, true, false, false}},
      // light grey on dark grey: the same cell the other way round
      {7, 8, ColourDepth::k256, {248, 240, false, false, false}},
      {7, 8, ColourDepth::kAnsi16, {7, 8, false, false, false}},
      {7, 8, ColourDepth::kAnsi8, {7, 0, false, false, false}},
      // bright red on bright cyan
      {12, 11, ColourDepth::k256, {203, 87, false, false, false}},
      {12, 11, ColourDepth::kAnsi8, {1, 6, true, false, false}},
      {12, 11, ColourDepth::kMonochrome, {-1, -1, true, false, true}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(StyleForColours(c.foreground, c.background, c.depth), c.style)
        << c.foreground << " on " << c.background << " depth " << static_cast<int>(c.depth);
  }
}

}  // namespace
}  // namespace slau
