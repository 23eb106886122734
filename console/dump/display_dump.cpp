/*
 * Turns a display into plain text, choosing the format by its mode. A text screen gives a header,
 * 25 lines of characters and 25 lines of attributes; a graphics screen gives a header and one line
 * per pixel row.
 */
#include "console/dump/display_dump.h"

#include <cstdio>
#include <string>

#include "console/text/cp866.h"

namespace slau {
namespace {

void DumpText(const Display& display, std::string& out) {
  char header[96];
  std::snprintf(header, sizeof header, "mode=text cursor=%d,%d shown=%d window=%d,%d\n",
                display.cursor_row, display.cursor_column, display.cursor_shown ? 1 : 0,
                display.window_top, display.window_bottom);
  out += header;
  for (int row = 1; row <= kScreenRows; ++row) {
    for (int column = 1; column <= kScreenColumns; ++column) {
      // A glyph may take several bytes, so these lines vary in byte length.
      AppendUtf8(out, kCp866Glyphs[display.At(row, column).character]);
    }
    out += '\n';
  }
  static constexpr char kHex[] = "0123456789abcdef";
  for (int row = 1; row <= kScreenRows; ++row) {
    for (int column = 1; column <= kScreenColumns; ++column) {
      const std::uint8_t attribute = display.At(row, column).attribute;
      // Two digits per cell, background and blink first: the default attribute 0x07 becomes "07".
      out += kHex[attribute >> 4];
      out += kHex[attribute & 15];
    }
    out += '\n';
  }
}

void DumpGraphics(const Display& display, std::string& out) {
  out += "mode=graphics background=" + std::to_string(display.background_colour) + "\n";
  static constexpr char kHex[] = "0123456789abcdef";
  // Room for 200 lines of 640 digits and a line break, 128200 characters.
  out.reserve(out.size() + kGraphicsHeight * (kGraphicsWidth + 1));
  for (int y = 0; y < kGraphicsHeight; ++y) {
    // The mask keeps the index within the sixteen digits.
    for (int x = 0; x < kGraphicsWidth; ++x) out += kHex[display.Pixel(x, y) & 15];
    out += '\n';
  }
}

}  // namespace

std::string DumpDisplay(const Display& display) {
  std::string out;
  if (display.mode == ScreenMode::kGraphics) {
    DumpGraphics(display, out);
  } else {
    DumpText(display, out);
  }
  return out;
}

}  // namespace slau
