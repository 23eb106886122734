/*
 * Turns sixel text into a grid of register numbers and a table of register colours, for tests to
 * compare with a display. The header comes first, because its raster attributes fix the size of
 * the grid. The data loop then tracks a column, a band of six rows and the current register.
 * Decoding stops at the string terminator or at the first error, which is left in the image.
 */
#include "tests/platform/terminal/graphics/sixel_decoder.h"

#include <cctype>

namespace slau::testing {
namespace {

// A cursor over text that it does not own. Past the end it yields '\0', which matches no digit or
// command, so callers need no separate check.
class Reader {
 public:
  explicit Reader(std::string_view text) : text_(text) {}
  bool AtEnd() const { return at_ >= text_.size(); }
  char Peek() const { return AtEnd() ? '\0' : text_[at_]; }
  char Take() { return AtEnd() ? '\0' : text_[at_++]; }
  bool Skip(std::string_view expected) {
    if (text_.substr(at_, expected.size()) != expected) return false;
    at_ += expected.size();
    return true;
  }
  // A decimal number; -1 when there is none.
  int Number() {
    if (!std::isdigit(static_cast<unsigned char>(Peek()))) return -1;
    long value = 0;
    // The bound keeps the value within seven digits, which fit an int; further digits stay unread.
    while (std::isdigit(static_cast<unsigned char>(Peek())) && value < 1'000'000) {
      value = value * 10 + (Take() - '0');
    }
    return static_cast<int>(value);
  }
  std::vector<int> Numbers() {
    // The list is never empty and a missing number is -1: ";5" gives -1 and 5.
    std::vector<int> values{Number()};
    while (Peek() == ';') {
      Take();
      values.push_back(Number());
    }
    return values;
  }

 private:
  std::string_view text_;
  std::size_t at_ = 0;
};

}  // namespace

SixelImage DecodeSixel(std::string_view text) {
  SixelImage image;
  for (auto& rgb : image.registers) rgb = {-1, -1, -1};
  Reader in(text);
  // The comma expression stores the message first and then returns the image.
  if (!in.Skip("\x1bP")) return image.error = "no device control string", image;
  in.Numbers();
  if (!in.Skip("q")) return image.error = "not a sixel image", image;
  if (!in.Skip("\"")) return image.error = "no raster attributes", image;
  const std::vector<int> raster = in.Numbers();
  if (raster.size() != 4 || raster[2] <= 0 || raster[3] <= 0 || raster[2] > 10000 ||
      raster[3] > 10000) {
    return image.error = "bad raster attributes", image;
  }
  image.width = raster[2];
  image.height = raster[3];
  image.pixels.assign(static_cast<std::size_t>(image.width) * image.height, -1);

  int x = 0, band = 0, colour = -1;
  // Bit 0 is the top row of the band: 'B' - '?' is 3, which colours the upper two rows. An error
  // set here ends the data loop.
  const auto draw = [&](int bits, int count) {
    for (int i = 0; i < count; ++i, ++x) {
      for (int k = 0; k < 6; ++k) {
        if (!(bits & (1 << k))) continue;
        const int y = band * 6 + k;
        if (x >= image.width || y >= image.height) {
          image.error = "a pixel beyond the raster";
          return;
        }
        if (colour < 0) {
          image.error = "a pixel before any colour";
          return;
        }
        image.pixels[static_cast<std::size_t>(y) * image.width + x] = colour;
      }
    }
  };
  while (image.error.empty()) {
    if (in.Skip("\x1b\\")) return image;
    if (in.AtEnd()) return image.error = "no string terminator", image;
    const char c = in.Take();
    if (c == '#') {
      const std::vector<int> values = in.Numbers();
      if (values[0] < 0 || values[0] > 255) return image.error = "bad register", image;
      // "#3" only selects a register; "#3;2;0;67;67" also defines its colour.
      colour = values[0];
      if (values.size() == 5) {
        if (values[1] != 2) return image.error = "not an RGB colour", image;
        image.registers[colour] = {values[2], values[3], values[4]};
      } else if (values.size() != 1) {
        return image.error = "bad colour introducer", image;
      }
    } else if (c == '!') {
      const int count = in.Number();
      const char sixel = in.Take();
      if (count <= 0 || sixel < '?' || sixel > '~') return image.error = "bad repeat", image;
      draw(sixel - '?', count);
    } else if (c == '$') {
      // Going back within the same band lets another colour fill pixels that the first left out.
      x = 0;
    } else if (c == '-') {
      x = 0;
      ++band;
    } else if (c >= '?' && c <= '~') {
      draw(c - '?', 1);
    } else {
      return image.error = std::string("unexpected byte ") + std::to_string(c), image;
    }
  }
  return image;
}

}  // namespace slau::testing
