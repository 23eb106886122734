/*
 * Checks the start menu and the farewell screen by running whole sessions from key scripts and
 * comparing the display they leave with one built here. Banner builds the part both screens share,
 * and Menu adds the texts and the highlighted item. Differences gives an empty string when the two
 * displays agree, so a failure prints what differs.
 */
#include <gtest/gtest.h>

#include "tests/support/expected_screen.h"
#include "tests/support/session.h"
#include "tests/support/temporary_directory.h"

namespace slau {
namespace {

using testing::ExpectedScreen;
using testing::RunSession;

// In these attribute bytes the high digit is the background and the low digit the text colour:
// 0x34 is red (4) on cyan (3).
constexpr std::uint8_t kRedOnCyan = 0x34;
constexpr std::uint8_t kWhiteOnCyan = 0x3F;
constexpr std::uint8_t kMagentaOnCyan = 0x35;
constexpr std::uint8_t kBlueOnGrey = 0x71;
constexpr std::uint8_t kWhiteOnRed = 0x4F;

ExpectedScreen Banner() {
  ExpectedScreen screen(kRedOnCyan);
  screen.Put(1, 1, "      Заозёрный Учебный Центр Численных Методов и Прикладных Расчётов",
             kRedOnCyan);
  screen.Put(2, 1, "                   Кафедpа  ЧИСЛЕННЫХ МЕТОДОВ И ГРАФИКИ", kRedOnCyan);
  const std::string edge = std::string(16, ' ') + [] {
    std::string blocks;
    // The block character takes several bytes in UTF-8, so the row is built by appending strings
    // and not with the repeat constructor used for blanks.
    for (int i = 0; i < 42; ++i) blocks += "░";
    return blocks;
  }();
  const std::string side = std::string(16, ' ') + "░░" + std::string(38, ' ') + "░░";
  screen.Put(4, 1, edge, kWhiteOnCyan);
  for (int row = 5; row <= 7; ++row) screen.Put(row, 1, side, kWhiteOnCyan);
  screen.Put(8, 1, edge, kWhiteOnCyan);
  // Put after the sides, whose blanks cover row 6 up to column 58 and would wipe the title out.
  screen.Put(6, 20, "     СИСТЕМА ЛИНЕЙНЫХ УРАВНЕНИЙ", kWhiteOnCyan);
  return screen;
}

ExpectedScreen Menu(int highlighted) {
  ExpectedScreen screen = Banner();
  screen.Put(10, 13, "Решение  системы линейных алгебраических уравнений", kMagentaOnCyan);
  screen.Put(11, 1, std::string(15, ' ') + "и  апроксимация данных степенным многочленом",
             kMagentaOnCyan);
  screen.Put(12, 1, std::string(23, ' ') + "методом наименьших квадратов.", kMagentaOnCyan);
  screen.Put(21, 21, "ВЫБЕРИТЕ ПРОГРАММУ,  НАЖМИТЕ ВВОД.", kRedOnCyan);
  screen.Put(15, 18, "  1. Система линейных уравнений.        ", kBlueOnGrey);
  screen.Put(16, 18, "  2. Апроксимация данных многочленом.   ", kBlueOnGrey);
  screen.Put(17, 18, "  3. Выход.                             ", kBlueOnGrey);
  // Item n stands on row 14 + n, so item 2 is on row 16. Painting comes last because putting the
  // item's text would set its colours back to blue on grey.
  screen.Paint(14 + highlighted, 19, 21, kWhiteOnRed);
  return screen;
}

TEST(MainMenuTest, StartScreenShowsTheBannerAndTheMenuWithItem1Highlighted) {
  const auto result = RunSession("");
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(Menu(1).Differences(result.display), "");
  EXPECT_FALSE(result.display.cursor_shown);
  EXPECT_EQ(result.display.window_top, 1);
  EXPECT_EQ(result.display.window_bottom, 24);
  // The title's first letter stands in column 25.
  EXPECT_EQ(testing::RowText(result.display, 6, 25, 1), "С");
}

TEST(MainMenuTest, UpAndDownMoveTheHighlightAndWrapAround) {
  struct Case {
    const char* keys;
    int highlighted;
  };
  // There are three items and the highlight starts on item 1, so a third {Down} comes back to 1
  // and a single {Up} goes to 3.
  const Case cases[] = {
      {"{Down}", 2},   {"{Down}{Down}", 3}, {"{Down}{Down}{Down}", 1}, {"{Up}", 3},
      {"{Up}{Up}", 2}, {"{Up}{Up}{Up}", 1}, {"{Down}{Up}", 1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Menu(c.highlighted).Differences(RunSession(c.keys).display), "") << c.keys;
  }
}

TEST(MainMenuTest, OtherKeysChangeNothing) {
  // The first key moves to item 2, so a key that put the highlight back on item 1 would be noticed
  // too. The digit 1 does not pick an item.
  const auto result = RunSession("{Down}{Esc}{Left}{Right}{End}{Home}{F1}xЯ 1{Tab}{Backspace}");
  EXPECT_EQ(Menu(2).Differences(result.display), "");
}

TEST(MainMenuTest, FarewellScreenWaitsForAKey) {
  // {Up} wraps from item 1 to item 3, the way out.
  const auto result = RunSession("{Up}{Enter}");
  ExpectedScreen screen = Banner();
  // The blank panel covers columns 13 to 62 and goes on first; the two lines of text are then put
  // over it.
  for (int row = 13; row <= 17; ++row) screen.Put(row, 13, std::string(50, ' '), 0x2F);
  screen.Put(14, 18, "С П А С И Б О   З А   В Н И М А Н И Е  !", 0x2F);
  screen.Put(16, 25, "Д О   С В И Д А Н И Я  !", 0x2F);
  screen.Put(25, 50, "Press any key to continue...", 0x36);
  EXPECT_EQ(screen.Differences(result.display), "");
  EXPECT_EQ(result.status, 0);
}

TEST(MainMenuTest, LeavingWithoutTheFollowOnProgramEndsInTheFatalReport) {
  // The session runs in a directory of its own without the follow-on program, so the hand-over
  // fails with the message checked below.
  testing::TemporaryDirectory directory;
  const auto waiting = RunSession("{Up}{Enter}x");
  // The report follows the prompt on row 25: each line end there scrolls rows 1..24.
  EXPECT_EQ(testing::RowText(waiting.display, 22, 1, 14), "File not found");
  EXPECT_EQ(testing::RowText(waiting.display, 23), std::string(80, ' '));
  EXPECT_EQ(testing::RowText(waiting.display, 24, 1, 32), "Hit any key to return to system ");
  EXPECT_EQ(testing::RowText(waiting.display, 25, 50, 28), "Press any key to continue...");
  EXPECT_EQ(waiting.display.At(24, 1).attribute, 0x36);
  // Once the report is shown the run has failed, whether a key ends its wait or the keys run out.
  EXPECT_EQ(waiting.status, 1);
  // The extra key, a space, answers the report's own wait.
  EXPECT_EQ(RunSession("{Up}{Enter}x ").status, 1);
}

}  // namespace
}  // namespace slau
