// The linear-system program from the main menu, driven by scripted keys. Expected screens are
// built from the layout of the screen: header, prompts, labels, cells and the roots panel.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/display.h"
#include "console/text/text.h"
#include "tests/support/expected_screen.h"
#include "tests/support/session.h"

namespace slau {
namespace {

using testing::AttributeAt;
using testing::ExpectedScreen;
using testing::RowHasAttribute;
using testing::RowText;
using testing::RunSession;

// The program's screens stand on background 7, so most expectations vary only the foreground.
constexpr std::uint8_t Grey(int foreground) {
  return MakeAttribute(foreground, 7);
}
constexpr std::uint8_t kBlinkingPrompt = MakeAttribute(21, 7);
constexpr std::uint8_t kOnGreen = MakeAttribute(15, 2);
constexpr std::uint8_t kOnCyan = MakeAttribute(0, 3);
constexpr std::uint8_t kBlueOnCyan = MakeAttribute(1, 3);

// The blanks at both ends belong to the shown text and count in the widths the tests read.
// kExitPrompt, for example, is 27 characters: put at column 2 it ends at 28, and the cursor is
// left at 29.
constexpr const char* kQuestion = "  Ввод закончен. Будем корректировать коэффициенты (Y/N) ?  ";
constexpr const char* kHint =
    "  Движение маркера - стрелки. Ввод - Enter-число-Enter.  Выход - Esc.  ";
constexpr const char* kExitPrompt = "   Press any key to exit.  ";
constexpr const char* kNoSolution = "  Система не имеет решения !  ";

// "{Enter}" after each number: the keys that type them into successive fields.
std::string Typed(const std::vector<std::string>& numbers) {
  // {"3", "6"} gives "3{Enter}6{Enter}"; an empty text gives a bare {Enter}.
  std::string keys;
  for (const auto& number : numbers) keys += number + "{Enter}";
  return keys;
}

// From the main menu into the program, the order, then the numbers row by row.
std::string System(const std::string& order, const std::vector<std::vector<std::string>>& rows) {
  // The first {Enter} takes the menu item that is current at the start. System("1", {{"3", "6"}})
  // gives "{Enter}1{Enter}3{Enter}6{Enter}". The rows may be incomplete, which leaves the program
  // waiting for the next number.
  std::string keys = "{Enter}" + order + "{Enter}";
  for (const auto& row : rows) keys += Typed(row);
  return keys;
}

// x(1) = 1, x(i - 1) + x(i) = 2i - 1: every step exact, the roots are 1 .. n.
std::vector<std::vector<std::string>> Bidiagonal(int n) {
  std::vector<std::vector<std::string>> rows(n, std::vector<std::string>(n + 1, "0"));
  for (int i = 0; i < n; ++i) {
    rows[i][i] = "1";
    if (i > 0) rows[i][i - 1] = "1";
    // With i counted from 0 the right-hand side is 2i + 1: the second row reads 1 1 0 ... | 3,
    // which is 1 + 2.
    rows[i][n] = std::to_string(2 * i + 1);
  }
  return rows;
}

// Only the last digit of the column is shown, so with n = 10 column 10 is "A0" and column 11 is "B
// ". The blanks after B wipe the digit of a label that stood in the same place before the window
// slid.
std::string Label(int column, int n) {
  if (column == n + 1) return "B  ";
  return "A" + std::to_string(column % 10);
}

// The screen as it stands while the order is asked for.
ExpectedScreen OrderPromptScreen() {
  // Later calls overwrite earlier ones, so the order of the puts matters here and in the helpers
  // that build on this screen.
  ExpectedScreen s(Grey(4));
  s.Put(1, 9, "РЕШЕНИЕ СИСТЕМЫ ЛИНЕЙНЫХ АЛГЕБРАИЧЕСКИХ УРАВНЕНИЙ N-го порядка", Grey(4));
  s.Put(3, 9, "A1j*X1 + A2j*X2 + A3j*X3 + ...... + ANj*XN  = Bj ,      j = 1,2,...,N", Grey(0));
  // These are the index letters j of the formula put at column 9; the next line colours its signs:
  // * at 12, 21, 30 and 48, + at 16, 25, 34 and 43, = at 53.
  for (int column : {11, 20, 29, 47, 56, 65}) s.Paint(3, column, column, Grey(6));
  for (int column : {12, 21, 30, 48, 16, 25, 34, 43, 53}) s.Paint(3, column, column, Grey(1));
  s.Put(5, 1, "     Вводите:   ", kBlinkingPrompt);
  s.Put(5, 17, "Порядок системы ", Grey(0));
  s.Put(5, 33, "(не более 10) ", Grey(6));
  s.Put(5, 47, "N = ", Grey(0));
  // The field begins one column left of the entry position 51, so it also recolours the last blank
  // of "N = ".
  s.Put(5, 50, Blanks(12), Grey(1));
  return s;
}

// The order taken and the coefficient captions shown.
ExpectedScreen EntryScreen(int n) {
  ExpectedScreen s = OrderPromptScreen();
  s.Put(5, 51, " " + std::to_string(n) + " ", Grey(1));
  // The prompt is 16 columns wide and only 15 are wiped, so column 16 stays a blank in the
  // prompt's own attribute.
  s.Put(5, 1, Blanks(15), Grey(1));
  s.Put(7, 1, "     Вводите:   ", kBlinkingPrompt);
  s.Put(7, 17, "Коэффициенты уравнений -", Grey(0));
  s.Put(8, 1, " Уравнение", Grey(6));
  return s;
}

// Puts the labels of count matrix columns from first on into the window's places k = 1, 2 and so
// on, at screen columns 14, 27, 40, 53 and 66. With first = 2 and n = 5 the five places read A2,
// A3, A4, A5 and B.
void PutLabels(ExpectedScreen& s, int first, int count, int n) {
  for (int k = 1; k <= count; ++k) s.Put(8, 13 * k + 1, Label(first + k - 1, n), Grey(0));
}
// A typed cell: 12 columns blanked from its start, then the field from one column left of it.
void PutTypedCell(ExpectedScreen& s, int row, int k, const std::string& shown) {
  // The two blankings overlap and together colour 13 columns, from 13k - 1 to 13k + 11: columns 12
  // to 24 for k = 1. The order does not matter between them, but the value must come last.
  s.Put(row + 8, 13 * k, Blanks(12), Grey(1));
  s.Put(row + 8, 13 * k - 1, Blanks(12), Grey(1));
  s.Put(row + 8, 13 * k, shown, Grey(1));
}
// A cell redrawn by the program gets a single blanking, so it colours one column fewer on the
// right than a typed cell: 12 to 23 for k = 1.
void PutDrawnCell(ExpectedScreen& s, int row, int k, const std::string& shown) {
  s.Put(row + 8, 13 * k - 1, Blanks(12), Grey(1));
  s.Put(row + 8, 13 * k, shown, Grey(1));
}
// Equation 1 stands in screen row 9. A number of two digits takes columns 3 to 6, blanks included.
void PutEquationNumber(ExpectedScreen& s, int row) {
  s.Put(row + 8, 3, " " + std::to_string(row) + " ", Grey(6));
}
// The state after the last number: the entry prompt is wiped except for its column 16, and the
// question is waiting for an answer.
void PutEntryEnd(ExpectedScreen& s) {
  s.Put(7, 1, Blanks(15), Grey(1));
  s.Put(22, 10, kQuestion, kOnGreen);
}

// Differences gives an empty text when the screens agree; otherwise the failure prints what it
// returned.
void ExpectScreen(const testing::SessionResult& result, const ExpectedScreen& expected) {
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(expected.Differences(result.display), "");
}

TEST(LinearSessionTest, OrderOneFromEntryToRoots) {
  const auto result = RunSession(System("1", {{"3", "6"}}) + "n");
  ExpectedScreen s = EntryScreen(1);
  PutLabels(s, 1, 2, 1);
  PutEquationNumber(s, 1);
  PutTypedCell(s, 1, 1, " 3 ");
  PutTypedCell(s, 1, 2, " 6 ");
  PutEntryEnd(s);
  // The answer wipes the question's whole row, so this must be put after PutEntryEnd.
  s.Put(22, 1, Blanks(79), Grey(1));
  // The panel has n + 2 rows, the title, the roots and an empty row at the foot: 8 to 10 for one
  // root. It covers part of the labels and the first cell put above.
  for (int row = 8; row <= 10; ++row) s.Put(row, 2, Blanks(25), kOnCyan);
  s.Put(8, 5, "Корни уравнения:", kOnCyan);
  s.Put(9, 5, "X1", kOnCyan);
  s.Put(9, 13, " 2 ", kBlueOnCyan);
  s.Put(23, 2, kExitPrompt, kOnGreen);
  ExpectScreen(result, s);
  EXPECT_EQ(result.display.cursor_row, 23);
  EXPECT_EQ(result.display.cursor_column, 29);
  EXPECT_FALSE(result.display.cursor_shown);
}

// Order 4 needs five numbers in a row, exactly the five places of the window, so nothing slides.
TEST(LinearSessionTest, OrderFourIsTypedInOneWindow) {
  const std::vector<std::vector<std::string>> rows = {{"2", "1", "0", "0", "4"},
                                                      {"1", "3", "1", "0", "10"},
                                                      {"0", "1", "4", "-.5", "16"},
                                                      {"0", "0", "1E3", "5", "23"}};
  const auto result = RunSession(System("4", rows));
  ExpectedScreen s = EntryScreen(4);
  PutLabels(s, 1, 5, 4);
  // A number is shown with a place for its sign in front and a blank after it, so -.5 starts where
  // the others have a blank. 1E3 comes back written out as 1000.
  const std::vector<std::vector<std::string>> shown = {{" 2 ", " 1 ", " 0 ", " 0 ", " 4 "},
                                                       {" 1 ", " 3 ", " 1 ", " 0 ", " 10 "},
                                                       {" 0 ", " 1 ", " 4 ", "-.5 ", " 16 "},
                                                       {" 0 ", " 0 ", " 1000 ", " 5 ", " 23 "}};
  for (int row = 1; row <= 4; ++row) {
    PutEquationNumber(s, row);
    for (int k = 1; k <= 5; ++k) PutTypedCell(s, row, k, shown[row - 1][k - 1]);
  }
  PutEntryEnd(s);
  ExpectScreen(result, s);
  EXPECT_FALSE(result.display.cursor_shown);
}

TEST(LinearSessionTest, OrderFiveSlidesTheWindowForTheSixthNumber) {
  // Five numbers of the first equation's six: the program is left waiting for B(1).
  const std::string first_five = System("5", {{"11", "12", "13", "14", "15"}});
  {
    const auto result = RunSession(first_five);
    ExpectedScreen s = EntryScreen(5);
    PutEquationNumber(s, 1);
    PutLabels(s, 1, 5, 5);
    for (int k = 1; k <= 5; ++k) PutTypedCell(s, 1, k, " 1" + std::to_string(k) + " ");
    // The window now shows columns 2 to 6. The four numbers still in view move one place left as
    // drawn cells, and the fifth place is emptied for B(1), with the cursor at its start, 13 * 5 =
    // 65.
    PutLabels(s, 2, 5, 5);
    for (int k = 1; k <= 4; ++k) PutDrawnCell(s, 1, k, " 1" + std::to_string(k + 1) + " ");
    PutTypedCell(s, 1, 5, "");
    ExpectScreen(result, s);
    EXPECT_EQ(result.display.cursor_row, 9);
    EXPECT_EQ(result.display.cursor_column, 65);
    EXPECT_TRUE(result.display.cursor_shown);
  }
  {
    // The second equation starts in the first window again, the first one redrawn there.
    const auto result = RunSession(first_five + Typed({"16", "21"}));
    // RowText takes a start column and a width, while RowHasAttribute takes the first and last
    // columns. The places are 13 columns apart, so 11 blanks follow each two-character label; the
    // last blank, in column 68, shows that nothing of "B  " remains.
    EXPECT_EQ(RowText(result.display, 8, 14, 55), "A1" + Blanks(11) + "A2" + Blanks(11) + "A3" +
                                                      Blanks(11) + "A4" + Blanks(11) + "A5" +
                                                      Blanks(1));
    EXPECT_EQ(RowText(result.display, 9, 12, 65), "  11" + Blanks(11) + "12" + Blanks(11) + "13" +
                                                      Blanks(11) + "14" + Blanks(11) + "15" +
                                                      Blanks(9));
    EXPECT_EQ(RowText(result.display, 10, 1, 27), "   2" + Blanks(9) + "21" + Blanks(12));
    // 16 went to B(1) and 21 to A(2, 1), so the next number is A(2, 2), in the second place: 13 *
    // 2 = 26.
    EXPECT_EQ(result.display.cursor_row, 10);
    EXPECT_EQ(result.display.cursor_column, 26);
  }
}

TEST(LinearSessionTest, OrderTenShowsSevenWindowsAndTenRoots) {
  const auto rows = Bidiagonal(10);
  {
    // The first equation, waiting for its last number in the window of columns 7..11.
    std::vector<std::vector<std::string>> first_row = {
        std::vector<std::string>(rows[0].begin(), rows[0].end() - 1)};
    // Ten of eleven numbers are typed. The window starts at column 1 and slides one column at a
    // time, so its seventh position shows columns 7 to 11.
    const auto result = RunSession(System("10", first_row));
    EXPECT_EQ(RowText(result.display, 8, 14, 55), "A7" + Blanks(11) + "A8" + Blanks(11) + "A9" +
                                                      Blanks(11) + "A0" + Blanks(11) + "B  ");
    EXPECT_EQ(RowText(result.display, 9, 13, 4), " 0 " + Blanks(1));
    EXPECT_EQ(result.display.cursor_row, 9);
    EXPECT_EQ(result.display.cursor_column, 65);
  }
  {
    const auto result = RunSession(System("10", rows));
    EXPECT_EQ(RowText(result.display, 8, 14, 55), "A7" + Blanks(11) + "A8" + Blanks(11) + "A9" +
                                                      Blanks(11) + "A0" + Blanks(11) + "B  ");
    EXPECT_EQ(RowText(result.display, 18, 1, 6), "   10 ");
    // Column 9 is the third place of the window 7 to 11, which starts at 39; the text is read from
    // one column left of it, as for the next two cells.
    EXPECT_EQ(RowText(result.display, 18, 38, 4), "  1 ");   // A(10, 9)
    EXPECT_EQ(RowText(result.display, 18, 51, 4), "  1 ");   // A(10, 10)
    EXPECT_EQ(RowText(result.display, 18, 64, 5), "  19 ");  // B(10)
    EXPECT_EQ(RowText(result.display, 22, 10, 60), kQuestion);
  }
  {
    const auto result = RunSession(System("10", rows) + "n");
    const Display& d = result.display;
    for (int i = 1; i <= 10; ++i) {
      const std::string name = "X" + std::to_string(i % 10);
      const std::string value = std::to_string(i);
      // The value is written at column 13 with a blank on either side, so its digits start at 14
      // and the blue part is two columns longer than the number: 13 to 16 for 10. The blanks after
      // it shrink as the number grows, which keeps the width at 25.
      EXPECT_EQ(RowText(d, i + 8, 2, 25),
                Blanks(3) + name + Blanks(7) + value + Blanks(13 - value.size()))
          << "root " << i;
      EXPECT_TRUE(RowHasAttribute(d, i + 8, 13, 12 + 2 + value.size(), kBlueOnCyan));
    }
    for (int row = 8; row <= 19; ++row) EXPECT_EQ(AttributeAt(d, row, 2), kOnCyan) << row;
    EXPECT_TRUE(RowHasAttribute(d, 19, 2, 26, kOnCyan));
    // Ten roots make a panel of 12 rows, 8 to 19, so row 20 still has the colours of the cleared
    // screen.
    EXPECT_EQ(AttributeAt(d, 20, 2), Grey(4));
    EXPECT_EQ(RowText(d, 23, 2, 27), kExitPrompt);
  }
}

TEST(LinearSessionTest, AnOrderOutsideOneToTenIsAskedAgain) {
  // Zero, too large, a fraction, negative, nothing typed and a number of twenty digits. Each must
  // leave the screen exactly as before the attempt, with the typed text wiped and the cursor back
  // in the field.
  for (const char* order : {"0", "11", "2.5", "-3", "", "12345678901234567890"}) {
    SCOPED_TRACE(order);
    const auto result = RunSession(std::string("{Enter}") + order + "{Enter}");
    ExpectScreen(result, OrderPromptScreen());
    EXPECT_EQ(result.display.cursor_row, 5);
    EXPECT_EQ(result.display.cursor_column, 51);
    EXPECT_TRUE(result.display.cursor_shown);
  }
  // A refused order does not spoil the next one, and 1E1 is accepted as 10.
  const auto result = RunSession("{Enter}0{Enter}1E1{Enter}");
  EXPECT_EQ(RowText(result.display, 5, 47, 8), "N =  10 ");
  EXPECT_EQ(RowText(result.display, 8, 14, 2), "A1");
}

TEST(LinearSessionTest, OnlyYStartsTheCorrection) {
  // The "У" that does not correct is the Cyrillic letter: it looks like Y but has another code.
  // {Enter}, {Esc} and an arrow count as a no, like any letter in the table but Y and y.
  const struct {
    const char* answer;
    bool corrects;
  } cases[] = {{"Y", true},        {"y", true},      {"n", false}, {"N", false},
               {"{Enter}", false}, {"{Esc}", false}, {"У", false}, {"{Right}", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.answer);
    const auto result = RunSession(System("1", {{"3", "6"}}) + c.answer);
    // Both screens are checked against the flag, so a case fails if the correction and the roots
    // appear together or if neither does.
    EXPECT_EQ(RowText(result.display, 7, 1, 15) == " Корректировка:", c.corrects);
    EXPECT_EQ(RowText(result.display, 8, 5, 16) == "Корни уравнения:", !c.corrects);
  }
}

TEST(LinearSessionTest, CorrectionModeShowsHintTableAndMarker) {
  const std::string entered = System("5", Bidiagonal(5)) + "y";
  const auto result = RunSession(entered);
  const Display& d = result.display;
  EXPECT_EQ(RowText(d, 7, 1, 15), " Корректировка:");
  EXPECT_TRUE(RowHasAttribute(d, 7, 1, 15, kBlinkingPrompt));
  EXPECT_EQ(RowText(d, 22, 1, 4), Blanks(4));
  // The hint is 71 columns wide, 5 to 75. The rest of the row, up to column 79, keeps the colours
  // it got when the question was wiped.
  EXPECT_TRUE(RowHasAttribute(d, 22, 1, 4, Grey(1)));
  EXPECT_EQ(RowText(d, 22, 5, 71), kHint);
  EXPECT_TRUE(RowHasAttribute(d, 22, 5, 75, kOnGreen));
  EXPECT_TRUE(RowHasAttribute(d, 22, 76, 79, Grey(1)));
  EXPECT_EQ(RowText(d, 8, 14, 54),
            "A1" + Blanks(11) + "A2" + Blanks(11) + "A3" + Blanks(11) + "A4" + Blanks(11) + "A5");
  EXPECT_EQ(RowText(d, 9, 12, 12), "  1" + Blanks(9));
  // The marker is the cell's colour alone, over 12 columns from one left of its start; it begins
  // on A(1, 1) with the window back at column 1.
  EXPECT_TRUE(RowHasAttribute(d, 9, 12, 23, kBlueOnCyan));
  EXPECT_TRUE(RowHasAttribute(d, 10, 12, 23, Grey(1)));
  EXPECT_EQ(RowText(d, 13, 51, 4), "  1 ");  // A(5, 4)
  EXPECT_FALSE(d.cursor_shown);
}

// Where the marker is: the screen row and the cell start of the one cell in blue on cyan.
struct MarkerSpot {
  int row = 0;
  int column = 0;
};
// Looks only at the start column of each of the 5 places in the 10 possible rows. With no marker
// the spot stays at 0, 0, which no expected position equals; with more than one the test fails and
// the last one found is returned.
MarkerSpot FindMarker(const Display& d) {
  MarkerSpot spot;
  int found = 0;
  for (int row = 9; row <= 18; ++row) {
    for (int k = 1; k <= 5; ++k) {
      if (AttributeAt(d, row, 13 * k) == kBlueOnCyan) spot = {row, 13 * k}, ++found;
    }
  }
  EXPECT_LE(found, 1);
  return spot;
}

TEST(LinearSessionTest, CorrectionMarkerMovesWithoutWrapAndSlidesTheWindow) {
  const std::string corrected = System("5", Bidiagonal(5)) + "y";
  const std::string first_labels =
      "A1" + Blanks(11) + "A2" + Blanks(11) + "A3" + Blanks(11) + "A4" + Blanks(11) + "A5 ";
  const std::string second_labels =
      "A2" + Blanks(11) + "A3" + Blanks(11) + "A4" + Blanks(11) + "A5" + Blanks(11) + "B  ";
  // The marker stops at the edges, and the window slides only when it would leave the five places.
  // From A(1, 1) four steps right reach the last place, column 65; the fifth keeps it there and
  // slides the window to A2 .. B. A sixth changes nothing. Going back, four steps left reach the
  // first place, and only the fifth slides the window again.
  const struct {
    const char* keys;
    int row, column;
    std::string labels;
    std::string marked;  // the marked cell's field from one column left of its start
  } cases[] = {
      {"{Up}{Left}", 9, 13, first_labels, "  1" + Blanks(9)},
      {"{Down}{Down}{Down}{Down}{Down}{Down}", 13, 13, first_labels, "  0" + Blanks(9)},
      {"{Right}{Right}{Right}{Right}", 9, 65, first_labels, "  0" + Blanks(9)},
      {"{Right}{Right}{Right}{Right}{Right}", 9, 65, second_labels, "  1" + Blanks(9)},
      {"{Right}{Right}{Right}{Right}{Right}{Right}{Down}", 10, 65, second_labels,
       "  3" + Blanks(9)},
      {"{Right}{Right}{Right}{Right}{Right}{Left}{Left}{Left}{Left}", 9, 13, second_labels,
       "  0" + Blanks(9)},
      {"{Right}{Right}{Right}{Right}{Right}{Left}{Left}{Left}{Left}{Left}{Down}", 10, 13,
       first_labels, "  1" + Blanks(9)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    const auto result = RunSession(corrected + c.keys);
    const MarkerSpot spot = FindMarker(result.display);
    EXPECT_EQ(spot.row, c.row);
    EXPECT_EQ(spot.column, c.column);
    EXPECT_EQ(RowText(result.display, 8, 14, 55), c.labels);
    EXPECT_EQ(RowText(result.display, spot.row, spot.column - 1, 12), c.marked);
  }
  // The redrawn second window: row 2 holds A(2, 2..6) = 1 0 0 0 3.
  const auto slid = RunSession(corrected + "{Right}{Right}{Right}{Right}{Right}");
  EXPECT_EQ(RowText(slid.display, 10, 12, 65), "  1" + Blanks(12) + "0" + Blanks(12) + "0" +
                                                   Blanks(12) + "0" + Blanks(12) + "3" +
                                                   Blanks(10));
}

TEST(LinearSessionTest, CorrectedCellsAreTypedAgainAndSolved) {
  // B(1) typed again twice, 9 and then 3: x1 = 3, x2 = 3 - 3, x3 = 5 - 0, x4 = 7 - 5, x5 = 9 - 2.
  const std::string keys = System("5", Bidiagonal(5)) + "y{Right}{Right}{Right}{Right}{Right}" +
                           "{Enter}9{Enter}{Enter}3{Enter}";
  {
    const auto result = RunSession(keys);
    EXPECT_EQ(RowText(result.display, 9, 64, 12), "  3" + Blanks(9));
    // Once the number is taken the cell stands in the plain colours, not in those of the marker.
    EXPECT_TRUE(RowHasAttribute(result.display, 9, 64, 75, Grey(1)));
    EXPECT_FALSE(result.display.cursor_shown);
  }
  const auto result = RunSession(keys + "{Esc}");
  const Display& d = result.display;
  const char* roots[] = {"3", "0", "5", "2", "7"};
  for (int i = 1; i <= 5; ++i) {
    EXPECT_EQ(RowText(d, i + 8, 5, 11), "X" + std::to_string(i) + Blanks(7) + roots[i - 1] + " ");
  }
  // Esc ends the correction: its caption and the hint are wiped, and the system is solved with the
  // corrected numbers.
  EXPECT_EQ(RowText(d, 7, 1, 15), Blanks(15));
  EXPECT_TRUE(RowHasAttribute(d, 22, 1, 79, Grey(1)));
  EXPECT_EQ(RowText(d, 22, 1, 79), Blanks(79));
  EXPECT_TRUE(RowHasAttribute(d, 9, 64, 75, Grey(1)));  // the marker went with Esc
}

TEST(LinearSessionTest, AnExponentValueCoversTheNextSignPosition) {
  const auto result = RunSession(System("1", {{"2", "-5"}}) + "y{Enter}-12345678{Enter}");
  // The new value takes 13 columns, 13 to 25, and the blank after it falls on column 26, where the
  // sign of the next cell's -5 stood. That cell then reads 5 on the screen.
  EXPECT_EQ(RowText(result.display, 9, 12, 17), " -1.234568E+07 5 ");
}

TEST(LinearSessionTest, FailureAndMendedSystems) {
  {
    // Twice the same equation: no roots are computed, so the message appears in place of the panel
    // and the entry screen stays visible beneath it.
    const auto result = RunSession(System("2", {{"1", "1", "2"}, {"1", "1", "2"}}) + "n");
    const Display& d = result.display;
    EXPECT_EQ(RowText(d, 19, 25, 30), kNoSolution);
    EXPECT_TRUE(RowHasAttribute(d, 19, 25, 54, MakeAttribute(15, 4)));
    EXPECT_EQ(RowText(d, 23, 2, 27), kExitPrompt);
    EXPECT_TRUE(RowHasAttribute(d, 23, 2, 28, kOnGreen));
    EXPECT_EQ(RowText(d, 8, 1, 10), " Уравнение");  // no roots panel
    EXPECT_EQ(AttributeAt(d, 9, 2), Grey(4));
  }
  {
    // The last coefficient on the diagonal is 0, yet the system is regular: x1 = 1 from the second
    // equation and x2 = 3 - 1 = 2 from the first.
    const auto result = RunSession(System("2", {{"1", "1", "3"}, {"1", "0", "1"}}) + "n");
    const Display& d = result.display;
    EXPECT_EQ(RowText(d, 9, 5, 11), "X1" + Blanks(7) + "1 ");
    EXPECT_EQ(RowText(d, 10, 5, 11), "X2" + Blanks(7) + "2 ");
    EXPECT_EQ(RowText(d, 19, 25, 30), Blanks(30));
  }
}

TEST(LinearSessionTest, AKeyAfterTheRootsReturnsToTheMenu) {
  // Both a special key and an ordinary character must lead back to the menu.
  for (const char* after : {"{Esc}", "x"}) {
    SCOPED_TRACE(after);
    const auto result = RunSession(System("1", {{"3", "6"}}) + "n" + after);
    const Display& d = result.display;
    EXPECT_EQ(RowText(d, 10, 13, 50), "Решение  системы линейных алгебраических уравнений");
    EXPECT_EQ(RowText(d, 15, 18, 40), "  1. Система линейных уравнений.        ");
    // Of the three item rows only this one has the red mark over its number, so the first item is
    // current again.
    EXPECT_TRUE(RowHasAttribute(d, 15, 19, 21, MakeAttribute(15, 4)));
    EXPECT_TRUE(RowHasAttribute(d, 15, 22, 57, MakeAttribute(1, 7)));
    EXPECT_TRUE(RowHasAttribute(d, 16, 18, 57, MakeAttribute(1, 7)));
    EXPECT_TRUE(RowHasAttribute(d, 17, 18, 57, MakeAttribute(1, 7)));
  }
}

}  // namespace
}  // namespace slau
