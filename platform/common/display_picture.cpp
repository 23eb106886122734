#include "platform/common/display_picture.h"

#include "console/glyph_tables.h"
#include "platform/common/pc_palette.h"

namespace slau {
namespace {

constexpr int kTextGlyphHeight = 16;
// The cursor is the underline of its cell, as on the PC's colour text screen.
constexpr int kCursorFirstLine = 14;

void PutPixel(RgbPicture& picture, int x, int y, int colour) {
  const Rgb rgb = kPcPalette[colour & 15];
  std::uint8_t* at = &picture.bytes[(static_cast<std::size_t>(y) * picture.width + x) * 3];
  at[0] = rgb.red;
  at[1] = rgb.green;
  at[2] = rgb.blue;
}

RgbPicture TextPicture(const Display& display) {
  RgbPicture picture{kScreenColumns * 8, kScreenRows * kTextGlyphHeight, {}};
  picture.bytes.resize(static_cast<std::size_t>(picture.width) * picture.height * 3);
  const int cursor_column =
      display.cursor_column > kScreenColumns ? kScreenColumns : display.cursor_column;
  for (int row = 1; row <= kScreenRows; ++row) {
    for (int column = 1; column <= kScreenColumns; ++column) {
      const Cell cell = display.At(row, column);
      const int foreground = cell.attribute & 15;
      const int background = (cell.attribute >> 4) & 7;
      const bool cursor =
          display.cursor_shown && row == display.cursor_row && column == cursor_column;
      for (int dy = 0; dy < kTextGlyphHeight; ++dy) {
        const bool underline = cursor && dy >= kCursorFirstLine;
        const std::uint8_t bits = underline ? 0xFF : kGlyphs8x16[cell.character][dy];
        for (int dx = 0; dx < 8; ++dx) {
          PutPixel(picture, (column - 1) * 8 + dx, (row - 1) * kTextGlyphHeight + dy,
                   (bits & (0x80 >> dx)) ? foreground : background);
        }
      }
    }
  }
  return picture;
}

// The 640x200 screen had pixels twice as tall as wide: every row is shown twice, so that the
// picture has the proportions a person saw, and the size of the text screen's.
RgbPicture GraphicsPicture(const Display& display) {
  RgbPicture picture{kGraphicsWidth, kGraphicsHeight * kGraphicsRowRepeat, {}};
  picture.bytes.resize(static_cast<std::size_t>(picture.width) * picture.height * 3);
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < kGraphicsWidth; ++x) {
      PutPixel(picture, x, y, display.ShownColour(x, y / kGraphicsRowRepeat));
    }
  }
  return picture;
}

}  // namespace

RgbPicture DisplayPicture(const Display& display) {
  return display.mode == ScreenMode::kGraphics ? GraphicsPicture(display) : TextPicture(display);
}

}  // namespace slau
