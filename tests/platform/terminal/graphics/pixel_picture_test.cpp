// The pixel pictures of the worked example's graphs written to the terminal, read back: the sixel
// image through a small decoder, the kitty image after base64 and zlib, compared with the graphics
// screen pixel for pixel after the nearest-neighbour scaling to the terminal's cells.

#include <gtest/gtest.h>
#include <zlib.h>

#include <array>
#include <string>
#include <vector>

#include "console/display.h"
#include "platform/frame/pc_palette.h"
#include "platform/terminal/graphics/graphics_renderer.h"
#include "tests/platform/terminal/graphics/example_graphs.h"
#include "tests/platform/terminal/graphics/sixel_decoder.h"

namespace slau::testing {
namespace {

// The 16 PC colours on the sixel scale of 0..100.
constexpr std::array<std::array<int, 3>, 16> kSixelPalette = {{
    {0, 0, 0},
    {0, 0, 67},
    {0, 67, 0},
    {0, 67, 67},
    {67, 0, 0},
    {67, 0, 67},
    {67, 33, 0},
    {67, 67, 67},
    {33, 33, 33},
    {33, 33, 100},
    {33, 100, 33},
    {33, 100, 100},
    {100, 33, 33},
    {100, 33, 100},
    {100, 100, 33},
    {100, 100, 100},
}};

struct CellSize {
  int width_px, height_px;
};

// Cells as terminals have them: the PC's, smaller and larger fonts, the largest taken.
const CellSize kCellSizes[] = {{8, 16}, {6, 13}, {9, 19}, {10, 20}, {7, 15}, {5, 9}, {32, 64}};

// The PC colour that the screen shows at picture pixel (x, y) of a picture of width x height
// pixels over the 80x25 cells; below the cells, the background colour.
int ExpectedColour(const Display& display, int width, int height, int x, int y) {
  if (y >= height) return display.background_colour;
  const int colour = display.Pixel(x * 640 / width, y * 200 / height);
  return colour == 0 ? display.background_colour : colour;
}

// Compares the image with the display; returns the first difference, empty when there is none.
template <typename ColourAt>
std::string FirstDifference(const Display& display, int width, int cells_height, int image_height,
                            ColourAt colour_at) {
  for (int y = 0; y < image_height; ++y) {
    for (int x = 0; x < width; ++x) {
      const int expected = ExpectedColour(display, width, cells_height, x, y);
      const int shown = colour_at(x, y);
      if (shown != expected) {
        return "pixel " + std::to_string(x) + "," + std::to_string(y) + ": colour " +
               std::to_string(shown) + " instead of " + std::to_string(expected);
      }
    }
  }
  return "";
}

class SixelPicture : public ::testing::TestWithParam<CellSize> {};

TEST_P(SixelPicture, ShowsEveryPixelInItsPcColourAfterScaling) {
  const CellSize cell = GetParam();
  for (const auto& [name, display] : {std::pair{"first graph", TheExampleGraphs().first},
                                      {"previous graph", TheExampleGraphs().previous}}) {
    SCOPED_TRACE(name);
    GraphicsRenderer renderer(
        TerminalGraphics{PixelProtocol::kSixel, cell.width_px, cell.height_px});
    ASSERT_TRUE(renderer.ShowsPixels());
    const SixelImage image = DecodeSixel(renderer.PixelText(display));
    ASSERT_EQ(image.error, "");
    const int width = 80 * cell.width_px, height = 25 * cell.height_px;
    EXPECT_EQ(image.width, width);
    // Whole bands that cover the cells, and no more.
    EXPECT_EQ(image.height % 6, 0);
    EXPECT_GE(image.height, height);
    EXPECT_LT(image.height, height + 6);
    for (int colour = 16; colour < 256; ++colour) {
      EXPECT_EQ(image.registers[colour][0], -1) << "register " << colour;
    }
    const std::string difference =
        FirstDifference(display, width, height, image.height, [&](int x, int y) {
          // -1: no pixel drawn, or a register other than the 16; -2: a register that does not
          // hold exactly its PC colour.
          const int reg = image.At(x, y);
          if (reg < 0 || reg > 15) return -1;
          return image.registers[reg] == kSixelPalette[reg] ? reg : -2;
        });
    EXPECT_EQ(difference, "");
  }
}

INSTANTIATE_TEST_SUITE_P(Cells, SixelPicture, ::testing::ValuesIn(kCellSizes),
                         [](const auto& info) {
                           return std::to_string(info.param.width_px) + "x" +
                                  std::to_string(info.param.height_px);
                         });

struct KittyCommand {
  std::string keys;
  std::string payload;
};

// Splits the text into its graphics commands (ESC _ G keys ; payload ESC \).
std::vector<KittyCommand> KittyCommands(const std::string& text, std::string& error) {
  std::vector<KittyCommand> commands;
  std::size_t at = 0;
  while (at < text.size()) {
    if (text.compare(at, 3, "\x1b_G") != 0) {
      error = "not a graphics command at " + std::to_string(at);
      return commands;
    }
    const std::size_t end = text.find("\x1b\\", at);
    if (end == std::string::npos) {
      error = "a command without its end";
      return commands;
    }
    const std::string body = text.substr(at + 3, end - at - 3);
    const std::size_t semicolon = body.find(';');
    commands.push_back({body.substr(0, semicolon),
                        semicolon == std::string::npos ? "" : body.substr(semicolon + 1)});
    at = end + 2;
  }
  return commands;
}

std::vector<unsigned char> FromBase64(const std::string& text) {
  const std::string digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::vector<unsigned char> bytes;
  unsigned bits = 0;
  int count = 0;
  for (const char c : text) {
    if (c == '=') break;
    bits = bits << 6 | static_cast<unsigned>(digits.find(c));
    count += 6;
    if (count >= 8) {
      count -= 8;
      bytes.push_back(static_cast<unsigned char>(bits >> count));
    }
  }
  return bytes;
}

bool HasKey(const std::string& keys, const std::string& key) {
  return ("," + keys + ",").find("," + key + ",") != std::string::npos;
}

TEST(KittyPicture, ACompressedImageOfTheCellsPixelsThatAsksForNoReply) {
  for (const CellSize cell : {CellSize{8, 16}, CellSize{9, 19}, CellSize{0, 0}}) {
    for (const auto& [name, display] : {std::pair{"first graph", TheExampleGraphs().first},
                                        {"previous graph", TheExampleGraphs().previous}}) {
      SCOPED_TRACE(std::string(name) + " in cells of " + std::to_string(cell.width_px) + "x" +
                   std::to_string(cell.height_px));
      GraphicsRenderer renderer(
          TerminalGraphics{PixelProtocol::kKitty, cell.width_px, cell.height_px});
      const std::string text = renderer.PixelText(display);
      // The worked example's graph goes out in 30 KB at most.
      EXPECT_LE(text.size(), 30'000u);
      std::string error;
      const std::vector<KittyCommand> commands = KittyCommands(text, error);
      ASSERT_EQ(error, "");
      ASSERT_FALSE(commands.empty());
      // 8x16 where the terminal did not say.
      const int width = 80 * (cell.width_px > 0 ? cell.width_px : 8);
      const int height = 25 * (cell.height_px > 0 ? cell.height_px : 16);
      const std::string& first = commands.front().keys;
      for (const std::string key : {"a=T", "f=24", "o=z", "c=80", "r=25", "C=1", "q=2"}) {
        EXPECT_TRUE(HasKey(first, key)) << key << " in " << first;
      }
      EXPECT_TRUE(HasKey(first, "s=" + std::to_string(width))) << first;
      EXPECT_TRUE(HasKey(first, "v=" + std::to_string(height))) << first;
      std::string payload;
      for (std::size_t i = 0; i < commands.size(); ++i) {
        const bool last = i + 1 == commands.size();
        EXPECT_TRUE(HasKey(commands[i].keys, last ? "m=0" : "m=1"))
            << i << ": " << commands[i].keys;
        if (i > 0) {
          EXPECT_TRUE(HasKey(commands[i].keys, "q=2")) << i << ": " << commands[i].keys;
        }
        EXPECT_LE(commands[i].payload.size(), 4096u);
        payload += commands[i].payload;
      }
      const std::vector<unsigned char> compressed = FromBase64(payload);
      std::vector<unsigned char> rgb(static_cast<std::size_t>(width) * height * 3 + 1);
      uLongf length = rgb.size();
      ASSERT_EQ(uncompress(rgb.data(), &length, compressed.data(), compressed.size()), Z_OK);
      ASSERT_EQ(length, rgb.size() - 1);
      const std::string difference =
          FirstDifference(display, width, height, height, [&](int x, int y) {
            const unsigned char* p = &rgb[(static_cast<std::size_t>(y) * width + x) * 3];
            for (int colour = 0; colour < 16; ++colour) {
              const Rgb pc = kPcPalette[colour];
              if (p[0] == pc.red && p[1] == pc.green && p[2] == pc.blue) return colour;
            }
            return -1;
          });
      EXPECT_EQ(difference, "");
    }
  }
}

}  // namespace
}  // namespace slau::testing
