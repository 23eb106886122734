// Whole sessions from the main menu: the approximation screens against their layout.

#include <gtest/gtest.h>

#include <string>

#include "approximation/run_approximation.h"
#include "tests/approximation/approximation_fixture.h"
#include "tests/support/expected_screen.h"
#include "tests/support/session.h"
#include "tests/support/temporary_directory.h"

namespace slau {
namespace {

// The session helpers and the attributes of the approximation screens.
using namespace slau::testing;

const std::string kToApproximation = "{Down}{Enter}";
// The points (0, 0), (1, 1), (2, 0), the last ended with End; no correction.
const std::string kThreePoints = "0{Enter}0{Enter}1{Enter}1{Enter}2{Enter}0{End}n";
// Order 0, confirmed; A0 not zero, confirmed; absolute deviations, confirmed.
const std::string kOrderZeroAbsolute = "0{Enter}yNyay";

std::string Blanks(int count) {
  return std::string(count, ' ');
}

// The header of the approximation screen on a cleared screen (red on cyan).
ExpectedScreen Header() {
  ExpectedScreen screen(kRedOnCyan);
  screen.Put(1, 1, Blanks(80), kRedOnGrey);
  screen.Put(1, 26, "АПРОКСИМАЦИЯ ДАННЫХ  ", kRedOnGrey);
  screen.Put(1, 47, "Yэ(Xэ)", kBlueOnGrey);
  screen.Put(2, 1, " СТЕПЕННЫМ МНОГОЧЛЕНОМ ", kRedOnGrey);
  screen.Put(2, 24, "Y = Ao + A1*X + A2*X*X +... ", kBlueOnGrey);
  screen.Put(2, 52, "МЕТОДОМ НАИМЕНЬШИХ КВАДРАТОВ ", kRedOnGrey);
  return screen;
}

// The results of the order-0 fit through (0, 0), (1, 1), (2, 0): A0 = 1/3 and the five
// figures 2/3, √(2/3) / 3, 4/9, √6 / 3 and 4/3.
void PutOrderZeroResults(ExpectedScreen& screen) {
  screen.Put(19, 2, "Коэффициенты многочлена:", kBlackOnCyan);
  screen.Put(20, 2, "Ao =", kBlackOnCyan).Put(20, 6, " .3333333   ", kBlueOnCyan);
  screen.Put(21, 2, "Отклонения:    ", kBrownOnCyan);
  screen.Put(21, 17, "ср.квадр. абс. -               ср.арифм. абс. -", kBlackOnCyan);
  screen.Put(22, 1, "   макс. -                отн. -                         отн. -",
             kBlackOnCyan);
  screen.Put(21, 33, " .2721655 ", kBlueOnCyan).Put(21, 64, " .4444444 ", kBlueOnCyan);
  screen.Put(22, 11, " .6666666 ", kBlueOnCyan);
  screen.Put(22, 33, " .8164966 ", kBlueOnCyan).Put(22, 64, " 1.333333 ", kBlueOnCyan);
}

void PutResultsMenu(ExpectedScreen& screen, int highlighted) {
  for (int item = 1; item <= 3; ++item) {
    const char* texts[] = {"  График   ", " Коррекция ", "   Выход   "};
    screen.Put(23, 12 * item + 10, texts[item - 1],
               item == highlighted ? kWhiteOnGreen : kMagentaOnGreen);
  }
}

void PutBlockHeader(ExpectedScreen& screen, int column) {
  screen.Put(6, column, " Xэ       Yэ", kBlackOnCyan);
}

// The results screen of the order-0 fit, as the dialogue leaves it.
ExpectedScreen OrderZeroAfterDialogue() {
  ExpectedScreen screen = Header();
  // Rows 3, 4 and 22 were blanked in blue on cyan, up to column 79.
  for (int row : {3, 4, 22}) screen.Put(row, 1, Blanks(79), kBlueOnCyan);
  screen.Put(4, 4, " Порядок многочлена - ", kBlackOnCyan);
  screen.Put(4, 26, Blanks(8), kBlackOnCyan);  // the field, blanked in the typing colour
  screen.Put(4, 26, " 0 ;", kBlueOnCyan);
  screen.Put(4, 30, "  Ao ", kBlackOnCyan);
  screen.Put(4, 35, "= 0 (Y/N) ?      ", kBrownOnCyan);
  screen.Put(4, 35, "<> 0;      ", kBlueOnCyan);
  screen.Put(4, 43, "Отклонение - ", kBlackOnCyan);
  screen.Put(4, 56, "абсолютное.           ", kBlueOnCyan);
  PutBlockHeader(screen, 2);
  const char* values[3][2] = {{" 0 ", " 0 "}, {" 1 ", " 1 "}, {" 2 ", " 0 "}};
  for (int k = 0; k < 3; ++k) {
    screen.Put(7 + k, 2, Blanks(8), kBlueOnCyan).Put(7 + k, 11, Blanks(8), kBlueOnCyan);
    screen.Put(7 + k, 2, values[k][0], kBlueOnCyan).Put(7 + k, 11, values[k][1], kBlueOnCyan);
  }
  screen.Put(10, 2, Blanks(17), kBlueOnCyan);  // the slot, where " Ввод закончен   " stood
  PutOrderZeroResults(screen);
  PutResultsMenu(screen, 2);
  return screen;
}

TEST(ApproximationSessionTest, FitOfThreePointsShowsTheResultsScreen) {
  const auto result = RunSession(kToApproximation + kThreePoints + kOrderZeroAbsolute);
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(OrderZeroAfterDialogue().Differences(result.display), "");
  EXPECT_FALSE(result.display.cursor_shown);
}

TEST(ApproximationSessionTest, StraightLineThroughThreePoints) {
  // The exact solution A0 = 1, A1 = 2 meets every point: all five figures are 0.
  const auto result = RunSession(
      kToApproximation + "0{Enter}1{Enter}1{Enter}3{Enter}2{Enter}5{End}n" + "1{Enter}yNyay");
  const Display& display = result.display;
  EXPECT_EQ(RowText(display, 20, 1, 20), " Ao = 1   A1 = 2    ");
  EXPECT_EQ(RowText(display, 21, 33, 14), " 0            ");
  EXPECT_EQ(RowText(display, 21, 64, 13), " 0           ");
  EXPECT_EQ(RowText(display, 22, 11, 14), " 0            ");
  EXPECT_EQ(RowText(display, 22, 33, 13), " 0           ");
  EXPECT_EQ(RowText(display, 22, 64, 14), " 0            ");
}

TEST(ApproximationSessionTest, TheGraphItemRedrawsTheWholeScreen) {
  TemporaryDirectory directory;  // for the picture files
  const auto result =            // "x" closes the graph
      RunSession(kToApproximation + kThreePoints + kOrderZeroAbsolute + "{Left}{Enter}x");
  ExpectedScreen screen = Header();
  screen.Put(4, 4, " Порядок многочлена - ", kBlackOnCyan).Put(4, 26, " 0 ;", kBlueOnCyan);
  screen.Put(4, 30, "  Ao ", kBlackOnCyan).Put(4, 35, "<> 0;", kBlueOnCyan);
  screen.Put(4, 43, "Отклонение - ", kBlackOnCyan).Put(4, 56, "абсолютное.", kBlueOnCyan);
  PutBlockHeader(screen, 2);
  screen.Put(7, 2, " 0 ", kBlueOnCyan).Put(7, 11, " 0 ", kBlueOnCyan);
  screen.Put(8, 2, " 1 ", kBlueOnCyan).Put(8, 11, " 1 ", kBlueOnCyan);
  screen.Put(9, 2, " 2 ", kBlueOnCyan).Put(9, 11, " 0 ", kBlueOnCyan);
  PutOrderZeroResults(screen);
  PutResultsMenu(screen, 2);  // the menu opens on the correction item again
  EXPECT_EQ(screen.Differences(result.display), "");
}

TEST(ApproximationSessionTest, LeavingAndComingBackStartsANewEntry) {
  const auto menu =
      RunSession(kToApproximation + kThreePoints + kOrderZeroAbsolute + "{Right}{Enter}");
  EXPECT_EQ(RowText(menu.display, 16, 18, 40), "  2. Апроксимация данных многочленом.   ");
  EXPECT_EQ(RowText(menu.display, 15, 19, 3), " 1.");
  EXPECT_EQ(AttributeAt(menu.display, 15, 20), 0x4F);  // item 1 highlighted

  const auto again = RunSession(kToApproximation + kThreePoints + kOrderZeroAbsolute +
                                "{Right}{Enter}" + kToApproximation);
  ExpectedScreen screen = Header();
  screen.Put(4, 2, "Вводите:", kBlinkingMagentaOnCyan);
  screen.Put(4, 10, "   данные:  ", kBlackOnCyan).Put(4, 22, "(конец ввода - End) ", kBrownOnCyan);
  PutBlockHeader(screen, 2);
  screen.Put(7, 2, Blanks(8), kBlueOnCyan);
  EXPECT_EQ(screen.Differences(again.display), "");
  EXPECT_TRUE(again.display.cursor_shown);
  EXPECT_EQ(again.display.cursor_row, 7);
  EXPECT_EQ(again.display.cursor_column, 2);
}

TEST(ApproximationSessionTest, CorrectionFromTheResultsMenuAndANewFit) {
  const std::string to_results = kToApproximation + kThreePoints + kOrderZeroAbsolute;
  const auto correcting = RunSession(to_results + "{Enter}");
  const Display& display = correcting.display;
  for (int row : {19, 20, 21, 23, 24, 25}) {
    EXPECT_EQ(RowText(display, row), Blanks(80)) << row;
    EXPECT_TRUE(RowHasAttribute(display, row, 1, 80, kBlueOnCyan)) << row;
  }
  EXPECT_EQ(RowText(display, 3), Blanks(80));
  EXPECT_EQ(RowText(display, 4, 1, 17), " Корректируем -  ");
  EXPECT_EQ(RowText(display, 22, 5, 14), "  Движение мар");
  EXPECT_TRUE(RowHasAttribute(display, 7, 2, 9, kBlueOnGrey));  // the marker on point 1's X
  EXPECT_EQ(RowText(display, 8, 2, 12), " 1        1 ");
  EXPECT_EQ(display.window_top, 1);
  EXPECT_EQ(display.window_bottom, 25);

  // Y of point 2 becomes 4: A0 = 4/3, deviations 4/3, 8/3, 4/3, relative 1, 2, 1.
  const auto refit =
      RunSession(to_results + "{Enter}{Down}{Right}{Enter}4{Enter}{Esc}" + kOrderZeroAbsolute);
  EXPECT_EQ(RowText(refit.display, 8, 2, 12), " 1        4 ");
  EXPECT_EQ(RowText(refit.display, 20, 1, 17), " Ao = 1.333333   ");
  EXPECT_EQ(RowText(refit.display, 21, 33, 10), " 1.088662 ");  // √(96/9) / 3
  EXPECT_EQ(RowText(refit.display, 21, 64, 10), " 1.777778 ");  // 16/9
  EXPECT_EQ(RowText(refit.display, 22, 11, 10), " 2.666667 ");
  EXPECT_EQ(RowText(refit.display, 22, 33, 10), " .8164966 ");
  EXPECT_EQ(RowText(refit.display, 22, 64, 10), " 1.333333 ");
  EXPECT_TRUE(RowHasAttribute(refit.display, 23, 34, 44, kWhiteOnGreen));
}

TEST(ApproximationSessionTest, RelativeDeviationWithAZeroYAsksTheDeviationAgain) {
  const std::string relative = "0{Enter}yNyoy";
  const auto asked = RunSession(kToApproximation + kThreePoints + relative);
  const Display& display = asked.display;
  EXPECT_EQ(RowText(display, 22, 10, 53), " Относительное отклонение рассчитывать невозможно !  ");
  EXPECT_TRUE(RowHasAttribute(display, 22, 10, 62, kWhiteOnRed));
  EXPECT_EQ(RowText(display, 3, 43, 8), "Вводите:");
  EXPECT_EQ(RowText(display, 4, 26, 4), " 0 ;");  // the order and A0 answers stay
  EXPECT_EQ(RowText(display, 4, 30, 10), "  Ao <> 0;");
  EXPECT_EQ(RowText(display, 4, 43, 34), "Отклонение - отн. или абс. (O/A) ?");
  EXPECT_EQ(RowText(display, 19), Blanks(80));  // nothing was solved

  const auto fitted = RunSession(kToApproximation + kThreePoints + relative + "ay");
  EXPECT_EQ(OrderZeroAfterDialogue().Differences(fitted.display), "");
}

TEST(ApproximationSessionTest, SingularFitKeepsTheSolversMessageAndGoesOn) {
  // (1, 2) and (1, 3) with a straight line: the normal equations are singular; the coefficients
  // are what RootVector held, zeros at the start of the process.
  const auto result =
      RunSession(kToApproximation + "1{Enter}2{Enter}1{Enter}3{End}n" + "1{Enter}yNyay");
  const Display& display = result.display;
  EXPECT_EQ(RowText(display, 19, 2, 53), "Коэффициенты многочлена: Система не имеет решения !  ");
  EXPECT_TRUE(RowHasAttribute(display, 19, 26, 54, kWhiteOnRed));
  EXPECT_EQ(RowText(display, 20, 2, 16), "Ao = 0   A1 = 0 ");
  EXPECT_EQ(RowText(display, 23, 2, 20), "   Press any key to ");  // the rest is under the menu
  EXPECT_EQ(RowText(display, 23, 22, 11), "  График   ");
  EXPECT_TRUE(RowHasAttribute(display, 23, 34, 44, kWhiteOnGreen));
}

TEST(ApproximationSessionTest, RepeatedPointsGoBeforeTheOptions) {
  const auto result = RunSession(kToApproximation +
                                 "1{Enter}2{Enter}3{Enter}4{Enter}1{Enter}2{Enter}1{Enter}5{End}n");
  const Display& display = result.display;
  EXPECT_EQ(RowText(display, 7, 1, 19), "  1        2       ");
  EXPECT_EQ(RowText(display, 8, 1, 19), "  3        4       ");
  EXPECT_EQ(RowText(display, 9, 1, 19), "  1        5       ");
  EXPECT_EQ(RowText(display, 10), Blanks(80));
  EXPECT_EQ(RowText(display, 11), Blanks(80));  // where the end mark stood
  EXPECT_EQ(RowText(display, 4, 4, 22), " Порядок многочлена - ");
}

TEST(ApproximationSessionTest, EndAtTheFirstXCellAndOrderZeroWithA0Zero) {
  const auto result = RunSession(kToApproximation + "{End}n" + "0{Enter}yyyay");
  const Display& display = result.display;
  EXPECT_EQ(RowText(display, 20), Blanks(80));  // no coefficient
  for (const auto& [row, column] : {std::pair{21, 33}, {21, 64}, {22, 11}, {22, 33}, {22, 64}}) {
    EXPECT_EQ(RowText(display, row, column, 3), " - ") << row << "," << column;
  }
  EXPECT_TRUE(RowHasAttribute(display, 23, 34, 44, kWhiteOnGreen));
}

TEST(ApproximationSessionTest, EveryRunStartsWithoutASavedGraph) {
  ApproximationFixture screen;
  screen.work().GraphSaved = 1;
  screen.work().PointCount = 5;
  EXPECT_FALSE(screen.Run([](Program& program, ApproximationRunData&) {
    RunApproximation(program.console, program.approximation, program.equations, program.pictures);
  }));
  EXPECT_EQ(screen.work().GraphSaved, 0);
  EXPECT_EQ(screen.display().cursor_row, 7);  // waiting in the first X cell
  EXPECT_EQ(screen.display().cursor_column, 2);
}

TEST(ApproximationSessionTest, EmptyTableRedrawnAfterTheGraphKeepsItsSlotOnTheScreen) {
  // No points, the graph item (which redraws the empty table), then the correction: the
  // options dialogue blanks the slot of the first point instead of failing off the screen.
  TemporaryDirectory directory;  // for the picture files
  const auto result = RunSession(kToApproximation + "{End}n" + "0{Enter}yyyay" +
                                 "{Left}{Enter}x{Enter}{Esc}" + "0{Enter}yyyay");
  EXPECT_EQ(result.status, 0);
  for (int row = 1; row <= 25; ++row) {
    EXPECT_EQ(RowText(result.display, row).find("Illegal"), std::string::npos) << row;
  }
  EXPECT_EQ(RowText(result.display, 22, 11, 3), " - ");
}

}  // namespace
}  // namespace slau
