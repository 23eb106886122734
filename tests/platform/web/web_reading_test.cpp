/*
 * Checks the functions that turn a Display, a grid of CP866 characters with colour attributes,
 * into text: a row as it stands, what changed between two displays, and values read off a results
 * screen or a graph. Helpers build the displays from UTF-8 text, and the cases pair them as the
 * screen before and after a key. Attributes matter as much as characters, because a moved
 * highlight changes nothing but colours.
 */
#include "platform/web/web_reading.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "console/text/cp866.h"

namespace slau {
namespace {

constexpr std::uint8_t kItem = MakeAttribute(1, 7);
constexpr std::uint8_t kHighlight = MakeAttribute(15, 4);
constexpr std::uint8_t kPlain = MakeAttribute(0, 3);

// The text is converted first so that one byte is one cell; in UTF-8 a Cyrillic letter takes two
// bytes and would shift what follows. It may hold only characters that CP866 has, since the
// converted value is used directly.
void Write(Display& display, int row, int column, std::string_view utf8,
           std::uint8_t attribute = kPlain) {
  const std::string cp866 = *Cp866FromUtf8(utf8);
  for (std::size_t i = 0; i < cp866.size(); ++i) {
    display.At(row, column + static_cast<int>(i)) = {static_cast<std::uint8_t>(cp866[i]),
                                                     attribute};
  }
}

// The three items of the main menu with item `chosen` highlighted at columns 19..21.
Display Menu(int chosen) {
  Display display;
  Write(display, 4, 17, "▄▄▄▄  СИСТЕМА  ▄▄▄▄", MakeAttribute(15, 3));
  Write(display, 15, 18, "  1. Система линейных уравнений.        ", kItem);
  Write(display, 16, 18, "  2. Апроксимация данных многочленом.   ", kItem);
  Write(display, 17, 18, "  3. Выход.                             ", kItem);
  // Only the number of the item is recoloured: item 2 is on row 14 + 2 = 16, where columns 19 to
  // 21 hold a space, the 2 and the point.
  for (int column = 19; column <= 21; ++column)
    display.At(14 + chosen, column).attribute = kHighlight;
  return display;
}

// A row of three menu items, the one given highlighted.
Display ResultsMenu(int chosen) {
  Display display;
  const std::string_view items[] = {" Коррекция ", " График ", " Выход "};
  for (int i = 0; i < 3; ++i) {
    // The items start at columns 22, 34 and 46, with unpainted cells between them.
    Write(display, 23, 12 * (i + 1) + 10, items[i],
          i + 1 == chosen ? MakeAttribute(15, 2) : MakeAttribute(5, 2));
  }
  // This line has the highlight's colours but is the same before and after, so it must not be
  // announced.
  Write(display, 22, 5, " Ещё строка того же цвета ", MakeAttribute(15, 2));
  return display;
}

// The label fills columns 1 to 21, so typing starts at 22 and "25" puts the cursor at 24. Bytes
// equal cells here only because the typed text is ASCII.
Display Field(std::string_view typed) {
  Display display;
  Write(display, 3, 1, " Порядок системы N = ");
  Write(display, 3, 22, typed);
  display.cursor_shown = true;
  display.cursor_row = 3;
  display.cursor_column = 22 + static_cast<int>(typed.size());
  return display;
}

// A row of a coefficient table; with the roots, a panel over its columns 2..26.
Display Table(bool roots) {
  Display display;
  Write(display, 9, 1, "    X1       1            3            8", kItem);
  // The panel repeats the characters it covers, X1 at column 5 and 1 at column 14, so only the
  // attribute gives it away. The 3 at column 27 lies just outside and must stay unsaid.
  if (roots) Write(display, 9, 2, "   X1       1            ", MakeAttribute(0, 3));
  return display;
}

TEST(ScreenReading, RowsAreTheGlyphsInUnicodeWithoutTrailingBlanks) {
  const Display menu = Menu(1);
  // Leading blanks are kept, so text keeps its column: the title starts at 17 and has 16 spaces
  // before it.
  EXPECT_EQ(MirrorRow(menu, 4), "                ▄▄▄▄  СИСТЕМА  ▄▄▄▄");
  EXPECT_EQ(MirrorRow(menu, 16), "                   2. Апроксимация данных многочленом.");
  EXPECT_EQ(MirrorRow(menu, 1), "");
}

TEST(ScreenReading, AnnouncementsSayWhatAKeyChanged) {
  // What is said is the whole unit around a change, not the changed cells: three recoloured cells
  // give the full menu item, and 2 growing to 25 gives 25, not 5.
  const struct {
    const char* name;
    Display before;
    Display after;
    const char* said;
  } cases[] = {
      {"nothing changed", Menu(2), Menu(2), ""},
      {"the menu's highlight: its whole item", Menu(1), Menu(2),
       "2. Апроксимация данных многочленом."},
      {"the menu's highlight wraps", Menu(1), Menu(3), "3. Выход."},
      {"a highlighted word: that word", ResultsMenu(1), ResultsMenu(2), "График"},
      {"a digit typed", Field("2"), Field("25"), "25"},
      {"the first digit", Field(""), Field("-"), "-"},
      {"a digit taken back", Field("25"), Field("2"), "2"},
      {"the field emptied", Field("2"), Field(""), ""},
      {"a panel over a table: the panel", Table(false), Table(true), "X1 1"},
      {"a new screen: its words, frames left out", Display{}, Menu(1),
       "СИСТЕМА\n1. Система линейных уравнений.\n2. Апроксимация данных многочленом.\n"
       "3. Выход."},
  };
  for (const auto& c : cases) EXPECT_EQ(Announcement(c.before, c.after), c.said) << c.name;
}

TEST(ScreenReading, AMarkerMovedSaysTheMarkedValue) {
  Display before;
  Write(before, 9, 13, " 1          ", kItem);
  Write(before, 9, 26, "-3.5        ", kItem);
  // The copy is taken while neither value is marked, so each display then gets a marker of its
  // own. Both places change colour, but only the newly marked one may be spoken.
  Display after = before;
  for (int column = 13; column < 25; ++column) before.At(9, column).attribute = MakeAttribute(1, 3);
  for (int column = 26; column < 38; ++column) after.At(9, column).attribute = MakeAttribute(1, 3);
  EXPECT_EQ(Announcement(before, after), "-3.5");
}

TEST(ScreenReading, TheCoefficientRowOfAFit) {
  Display results;
  Write(results, 19, 2, "Коэффициенты многочлена:");
  Write(results, 20, 2, "Ao =  1   A1 =  2  ");
  EXPECT_EQ(CoefficientRow(results), "Ao = 1 A1 = 2");
  EXPECT_EQ(CoefficientRow(Menu(1)), std::nullopt);
}

TEST(ScreenReading, TheGraphsRangeIsThePointsRange) {
  // Points X 0..2 and Y 1..5: the box from X -0.1 to 2.1 and Y 0.8 to 5.2.
  Display graph;
  graph.mode = ScreenMode::kGraphics;
  // The labels lie 5% of the points' span outside the points: X spans 2, giving -0.1 and 2.1, and
  // Y spans 4, giving 0.8 and 5.2. The range has to be worked back from them.
  Write(graph, 2, 1, " 5.2 ..........");
  Write(graph, 7, 9, "Y");
  Write(graph, 22, 1, " .8 ...........");
  Write(graph, 23, 12, "-.1");
  Write(graph, 23, 43, "X");
  Write(graph, 23, 67, " 2.1");
  EXPECT_EQ(Announcement(Display{}, graph), "5.2\nY\n.8\n-.1 X 2.1");
  const auto range = GraphRangeOf(graph);
  ASSERT_TRUE(range);
  EXPECT_EQ(range->x_from, "0");
  EXPECT_EQ(range->x_to, "2");
  EXPECT_EQ(range->y_from, "1");
  EXPECT_EQ(range->y_to, "5");
  // The same labels in text mode must not be read as a graph.
  graph.mode = ScreenMode::kText;
  EXPECT_FALSE(GraphRangeOf(graph));
}

}  // namespace
}  // namespace slau
