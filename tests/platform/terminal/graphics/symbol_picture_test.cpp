// The graphics screen as symbols: text recognised from the pixels alone, thin lines that stay
// continuous as a terminal draws the chosen characters, and the plot box with all its edges.

#include "platform/terminal/graphics/symbol_picture.h"

#include <gtest/gtest.h>

#include <array>
#include <queue>
#include <string>
#include <vector>

#include "console/graphics/drawing.h"
#include "console/graphics/glyph_tables.h"
#include "console/text/cp866.h"
#include "tests/platform/terminal/graphics/example_graphs.h"
#include "tests/platform/terminal/graphics/symbol_drawing.h"

namespace slau {

// How failing expectations show a cell.
static void PrintTo(const SymbolCell& cell, std::ostream* out) {
  std::string character;
  AppendUtf8(character, cell.character);
  *out << "'" << character << "' in " << cell.foreground << " on " << cell.background;
}

namespace testing {
namespace {

Display GraphicsScreen(int background_colour) {
  Display display;
  display.mode = ScreenMode::kGraphics;
  display.background_colour = static_cast<std::uint8_t>(background_colour);
  return display;
}

std::string Utf8(char32_t character) {
  std::string text;
  AppendUtf8(text, character);
  return text;
}

TEST(SymbolText, ACellThatIsExactlyAGlyphInTwoColoursShowsThatCharacter) {
  struct Case {
    const char* what;
    std::uint8_t code;
    int glyph_colour, ground_colour;       // pixel values; 0 shows the background colour, 3
    int changed_dx = -1, changed_dy = -1;  // a pixel given the other colour
    SymbolCell expected;
    bool is_text = true;
  };
  const std::vector<Case> cases = {
      {"a digit in red on colour 0", '5', 4, 0, -1, -1, {U'5', 4, 3}},
      {"a Cyrillic letter in blue", 0x9F, 1, 0, -1, -1, {U'Я', 1, 3}},
      {"a letter in white on light grey", 'X', 15, 7, -1, -1, {U'X', 15, 7}},
      {"a glyph in colour 0 on red", 'Y', 0, 4, -1, -1, {U'Y', 3, 4}},
      {"a dot in brown", '.', 6, 0, -1, -1, {U'.', 6, 3}},
      {"a box-drawing glyph", 0xC4, 8, 7, -1, -1, {U'─', 8, 7}},
      {"a letter with one pixel more", 'X', 4, 0, 3, 0, {}, false},
      {"a letter with one pixel less", 'X', 4, 0, 0, 0, {}, false},
      {"a blank cell", ' ', 4, 0, -1, -1, {U' ', 3, 3}},
      {"a cell of one colour", ' ', 4, 7, -1, -1, {U' ', 7, 7}},
  };
  const SymbolPicture symbols;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Display display = GraphicsScreen(3);
    for (int dy = 0; dy < 8; ++dy) {
      for (int dx = 0; dx < 8; ++dx) {
        const bool set = kGlyphs8x8[c.code][dy] & (0x80 >> dx);
        display.Pixel(152 + dx, 72 + dy) =
            static_cast<std::uint8_t>(set ? c.glyph_colour : c.ground_colour);
      }
    }
    if (c.changed_dx >= 0) {
      std::uint8_t& pixel = display.Pixel(152 + c.changed_dx, 72 + c.changed_dy);
      pixel = static_cast<std::uint8_t>(pixel == c.glyph_colour ? c.ground_colour : c.glyph_colour);
    }
    const SymbolCell cell = symbols.CellAt(display, 10, 20);
    if (c.is_text) {
      EXPECT_EQ(cell, c.expected);
    } else {
      // Not the letter: a block element or a line in the two colours.
      EXPECT_NE(cell.character, kCp866Glyphs[c.code]);
      EXPECT_TRUE((cell.character >= U'\u2500' && cell.character <= U'\u259F') ||
                  cell.character == U' ')
          << Utf8(cell.character);
      EXPECT_TRUE((cell.foreground == 4 && cell.background == 3) ||
                  (cell.foreground == 3 && cell.background == 4))
          << cell.foreground << " on " << cell.background;
    }
  }
}

std::string SymbolText(const std::vector<SymbolCell>& cells, int row, int column, int length) {
  std::string text;
  for (int c = column; c < column + length; ++c)
    text += Utf8(cells[(row - 1) * 80 + c - 1].character);
  return text;
}

// The corner labels and the axis letters of the worked example's graph, as text in red on cyan:
// on the first graph they were written as text, on the previous graph they came back as pixels
// from the picture files.
TEST(SymbolText, TheGraphLabelsReadAsTextOnTheFirstAndThePreviousGraph) {
  const SymbolPicture symbols;
  for (const auto& [name, display] :
       {std::pair{"first", TheExampleGraphs().first}, {"previous", TheExampleGraphs().previous}}) {
    SCOPED_TRACE(name);
    const std::vector<SymbolCell> cells = symbols.Cells(display);
    EXPECT_EQ(SymbolText(cells, 2, 1, 12), " 5.2 .......");
    EXPECT_EQ(SymbolText(cells, 22, 1, 12), " .8 ........");
    EXPECT_EQ(SymbolText(cells, 23, 12, 4), "-.1 ");
    EXPECT_EQ(SymbolText(cells, 23, 67, 5), " 2.1 ");
    EXPECT_EQ(SymbolText(cells, 7, 9, 1), "Y");
    EXPECT_EQ(SymbolText(cells, 23, 43, 1), "X");
    for (const auto& [row, column] :
         {std::pair{2, 2}, {2, 8}, {22, 3}, {23, 13}, {7, 9}, {23, 43}}) {
      const SymbolCell& cell = cells[(row - 1) * 80 + column - 1];
      EXPECT_EQ(cell.foreground, 4) << row << "," << column;
      EXPECT_EQ(cell.background, 3) << row << "," << column;
    }
  }
}

// Whether the pixels of the colour (or of the other colour given), as the terminal draws the
// symbols, join the two points through neighbouring pixels (diagonal neighbours included).
bool Joined(const DrawnSymbols& drawn, int colour, int x1, int y1, int x2, int y2,
            int other_colour = -1) {
  std::vector<bool> seen(640 * 200, false);
  std::queue<std::pair<int, int>> next;
  if (drawn.At(x1, y1) != colour) return false;
  next.push({x1, y1});
  seen[y1 * 640 + x1] = true;
  while (!next.empty()) {
    const auto [x, y] = next.front();
    next.pop();
    if (x == x2 && y == y2) return true;
    for (int dy = -1; dy <= 1; ++dy) {
      for (int dx = -1; dx <= 1; ++dx) {
        const int nx = x + dx, ny = y + dy;
        if (nx < 0 || nx >= 640 || ny < 0 || ny >= 200 || seen[ny * 640 + nx]) continue;
        if (drawn.At(nx, ny) != colour && drawn.At(nx, ny) != other_colour) continue;
        seen[ny * 640 + nx] = true;
        next.push({nx, ny});
      }
    }
  }
  return false;
}

// A pixel of the colour in the text cell (from 1), as the terminal draws the symbols; -1, -1 when
// there is none.
std::pair<int, int> PixelInCell(const DrawnSymbols& drawn, int colour, int row, int column) {
  for (int y = (row - 1) * 8; y < row * 8; ++y) {
    for (int x = (column - 1) * 8; x < column * 8; ++x) {
      if (drawn.At(x, y) == colour) return {x, y};
    }
  }
  return {-1, -1};
}

TEST(SymbolLines, AOnePixelLineStaysContinuous) {
  struct Line {
    int x1, y1, x2, y2;
  };
  const std::vector<Line> lines = {
      {20, 83, 620, 83},   {20, 84, 620, 84},   {20, 86, 620, 86},   {20, 88, 620, 88},
      {20, 81, 620, 81},   {20, 90, 620, 95},   {20, 40, 620, 60},   {20, 20, 620, 180},
      {20, 180, 620, 20},  {100, 10, 300, 190}, {300, 10, 310, 190}, {203, 10, 203, 190},
      {206, 10, 206, 190}, {20, 20, 200, 190},  {120, 165, 530, 19},
  };
  const SymbolPicture symbols;
  for (const Line& line : lines) {
    SCOPED_TRACE("line " + std::to_string(line.x1) + "," + std::to_string(line.y1) + " to " +
                 std::to_string(line.x2) + "," + std::to_string(line.y2));
    Display display = GraphicsScreen(3);
    for (int y = 0; y < 200; ++y) {
      for (int x = 0; x < 640; ++x) display.Pixel(x, y) = 7;
    }
    for (int x = line.x1, y = line.y1, step = 0; step <= 600; ++step) {
      // The line as DrawLine draws it: every pixel from one end to the other.
      const double t = step / 600.0;
      x = static_cast<int>(line.x1 + (line.x2 - line.x1) * t + 0.5);
      y = static_cast<int>(line.y1 + (line.y2 - line.y1) * t + 0.5);
      display.Pixel(x, y) = 8;
    }
    const DrawnSymbols drawn = DrawSymbols(symbols.Cells(display));
    const auto start = PixelInCell(drawn, 8, line.y1 / 8 + 1, line.x1 / 8 + 1);
    const auto end = PixelInCell(drawn, 8, line.y2 / 8 + 1, line.x2 / 8 + 1);
    ASSERT_GE(start.first, 0) << "the first cell shows no line";
    ASSERT_GE(end.first, 0) << "the last cell shows no line";
    EXPECT_TRUE(Joined(drawn, 8, start.first, start.second, end.first, end.second));
  }
}

TEST(SymbolLines, ThePlotBoxKeepsItsFourEdgesAndItsTicks) {
  const SymbolPicture symbols;
  for (const auto& [name, display] :
       {std::pair{"first", TheExampleGraphs().first}, {"previous", TheExampleGraphs().previous}}) {
    SCOPED_TRACE(name);
    const DrawnSymbols drawn = DrawSymbols(symbols.Cells(display));
    // The corners of the box, cells (2, 13), (2, 69), (22, 13), (22, 69), joined by dark grey.
    const std::array<std::pair<int, int>, 4> corners = {
        PixelInCell(drawn, 8, 2, 13), PixelInCell(drawn, 8, 2, 69), PixelInCell(drawn, 8, 22, 69),
        PixelInCell(drawn, 8, 22, 13)};
    for (const auto& corner : corners) ASSERT_GE(corner.first, 0);
    // Each edge: every cell along it shows dark grey, and the edge joins its corners.
    for (int column = 14; column <= 68; ++column) {
      EXPECT_GE(PixelInCell(drawn, 8, 2, column).first, 0) << "top, column " << column;
      EXPECT_GE(PixelInCell(drawn, 8, 22, column).first, 0) << "bottom, column " << column;
    }
    for (int row = 3; row <= 21; ++row) {
      EXPECT_GE(PixelInCell(drawn, 8, row, 13).first, 0) << "left, row " << row;
      EXPECT_GE(PixelInCell(drawn, 8, row, 69).first, 0) << "right, row " << row;
    }
    for (int i = 0; i < 4; ++i) {
      const auto& [x1, y1] = corners[i];
      const auto& [x2, y2] = corners[(i + 1) % 4];
      EXPECT_TRUE(Joined(drawn, 8, x1, y1, x2, y2)) << "edge " << i;
    }
    // The ticks: below the bottom edge at x = 100, 145, ..., 550; left of the left edge at
    // y = 12, 28, ..., 172, each in the cell it lies in.
    for (int x = 100; x <= 550; x += 45) {
      bool below = false;
      for (int dx = 0; dx < 8; ++dx) below = below || drawn.At(x / 8 * 8 + dx, 175) == 8;
      EXPECT_TRUE(below) << "tick at x = " << x;
    }
    for (int y = 12; y <= 172; y += 16) {
      bool left = false;
      for (int dy = 0; dy < 8; ++dy) left = left || drawn.At(96, y / 8 * 8 + dy) == 8;
      EXPECT_TRUE(left) << "tick at y = " << y;
    }
  }
}

// The markers and the curve of the worked example: the red markers where the points are, and
// the curve from the first to the last (through the markers, which are drawn over it).
TEST(SymbolLines, TheCurveJoinsItsPoints) {
  const SymbolPicture symbols;
  for (const auto& [name, display, curve] : {std::tuple{"first", TheExampleGraphs().first, 8},
                                             {"previous", TheExampleGraphs().previous, 1}}) {
    SCOPED_TRACE(name);
    const DrawnSymbols drawn = DrawSymbols(symbols.Cells(display));
    // The points map to pixels (120, 165), (325, 92) and (530, 19).
    for (const auto& [x, y] : {std::pair{120, 165}, {325, 92}, {530, 19}}) {
      EXPECT_GE(PixelInCell(drawn, 4, y / 8 + 1, x / 8 + 1).first, 0) << x << "," << y;
    }
    // Between the markers, the straight line from (120, 165) to (530, 19). (A lambda takes no
    // structured binding in clang 14: the colour goes in as a copy.)
    const auto cell_on_line = [&drawn, colour = curve](int x) {
      const int y = 165 - (x - 120) * 146 / 410;
      return PixelInCell(drawn, colour, y / 8 + 1, x / 8 + 1);
    };
    const auto start = cell_on_line(140), end = cell_on_line(500);
    ASSERT_GE(start.first, 0);
    ASSERT_GE(end.first, 0);
    EXPECT_TRUE(Joined(drawn, curve, start.first, start.second, end.first, end.second, 4));
  }
}

}  // namespace
}  // namespace testing
}  // namespace slau
