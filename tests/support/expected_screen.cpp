/*
 * Builds the wanted screen in a Display of its own and lists the cells where the actual one
 * differs. Put and Paint return the object, so calls can be chained, and later calls overwrite
 * earlier ones.
 */
#include "tests/support/expected_screen.h"

#include <cstdio>

#include "console/text/cp866.h"

namespace slau::testing {

ExpectedScreen::ExpectedScreen(std::uint8_t attribute) {
  for (Cell& cell : display_.cells) cell = Cell{' ', attribute};
}

ExpectedScreen& ExpectedScreen::Put(int row, int column, std::string_view utf8,
                                    std::uint8_t attribute) {
  // Converted first, so that one byte is one cell. Text that cannot be converted fails the test
  // and leaves the screen unchanged.
  const auto cp866 = Cp866FromUtf8(utf8);
  EXPECT_TRUE(cp866) << "expected text is not code page 866: " << utf8;
  if (!cp866) return *this;
  for (const char c : *cp866) {
    if (column > kScreenColumns) break;
    display_.At(row, column++) = Cell{static_cast<std::uint8_t>(c), attribute};
  }
  return *this;
}

ExpectedScreen& ExpectedScreen::Paint(int row, int first, int last, std::uint8_t attribute) {
  // Columns are not clipped here as they are in Put, so the range must lie on the screen.
  for (int column = first; column <= last; ++column) display_.At(row, column).attribute = attribute;
  return *this;
}

std::string ExpectedScreen::Differences(const Display& actual) const {
  std::string out;
  int reported = 0;
  for (int row = 1; row <= kScreenRows; ++row) {
    for (int column = 1; column <= kScreenColumns; ++column) {
      const Cell& want = display_.At(row, column);
      const Cell& got = actual.At(row, column);
      if (want == got) continue;
      // Lists 40 differences at most; the 41st ends the text with "...".
      if (++reported > 40) return out + "...\n";
      std::string want_glyph, got_glyph;
      AppendUtf8(want_glyph, kCp866Glyphs[want.character]);
      AppendUtf8(got_glyph, kCp866Glyphs[got.character]);
      char line[128];
      std::snprintf(line, sizeof line, "row %d column %d: want '%s' %02x, got '%s' %02x\n", row,
                    column, want_glyph.c_str(), want.attribute, got_glyph.c_str(), got.attribute);
      out += line;
    }
  }
  return out;
}

}  // namespace slau::testing
