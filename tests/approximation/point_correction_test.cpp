#include "approximation/point_correction.h"

#include <gtest/gtest.h>

#include <string>

#include "approximation/point_table.h"
#include "tests/approximation/approximation_fixture.h"

namespace slau {
namespace {

using testing::ApproximationFixture;
using testing::kBlueOnCyan;
using testing::kBlueOnGrey;

// Fourteen points (k, 10·k) drawn in the table, then the correction mode with the keys.
struct Correction {
  explicit Correction(std::string_view keys, int points = 14) : screen(keys) {
    for (int k = 1; k <= points; ++k) {
      screen.work().PointTable(k, 1) = static_cast<float>(k);
      screen.work().PointTable(k, 2) = static_cast<float>(10 * k);
    }
    screen.work().PointCount = static_cast<float>(points);
    screen.Run(RedrawPointTable);
    returned = screen.Run(CorrectPoints);
  }
  // The one cell drawn in the marker colours (8 columns), as row and column; 0, 0 when none.
  std::pair<int, int> Marker() const {
    for (int row = 7; row <= 18; ++row) {
      for (int column = 1; column <= 80; ++column) {
        if (screen.Attribute(row, column) == kBlueOnGrey) return {row, column};
      }
    }
    return {0, 0};
  }
  ApproximationFixture screen;
  bool returned = false;
};

TEST(CorrectPointsTest, ShowsTheTitleTheHintAndTheMarkerOnTheFirstX) {
  Correction correction("");
  const auto& screen = correction.screen;
  EXPECT_EQ(screen.Row(4, 1, 17), " Корректируем -  ");
  EXPECT_TRUE(screen.RowHas(4, 1, 16, testing::kBlinkingMagentaOnCyan));
  EXPECT_EQ(screen.Row(22, 5, 71),
            "  Движение маркера - стрелки. Ввод - Enter-число-Enter.  Выход - Esc.  ");
  EXPECT_TRUE(screen.RowHas(22, 5, 75, testing::kWhiteOnGreen));
  EXPECT_EQ(correction.Marker(), std::make_pair(7, 2));
  EXPECT_TRUE(screen.RowHas(7, 2, 9, kBlueOnGrey));
  EXPECT_EQ(screen.Row(7, 2, 8), " 1      ");
  EXPECT_FALSE(screen.display().cursor_shown);
}

TEST(CorrectPointsTest, ArrowsMoveTheMarkerWithoutWrapping) {
  struct Case {
    const char* keys;
    int row, column;
  };
  const Case cases[] = {
      {"{Up}", 7, 2},                // no move above point 1
      {"{Right}", 7, 11},            // X to Y
      {"{Right}{Right}", 7, 2},      // and back
      {"{Left}", 7, 11},             // Left also goes to the other column
      {"{Down}{Down}", 9, 2},        //
      {"{Down}{Right}{Up}", 7, 11},  //
      {"{Down}{Down}{Down}{Down}{Down}{Down}{Down}{Down}{Down}{Down}{Down}{Down}", 7, 21},
      {"{Down}{Down}{Down}{Down}{Down}{Down}{Down}{Down}{Down}{Down}{Down}{Down}{Up}", 18, 2},
      {"{Down}{Down}{Down}{Down}{Down}{Down}{Down}{Down}{Down}{Down}{Down}{Down}{Down}{Down}{Down}",
       8, 21},                  // point 14 is the last: no move beyond it
      {"x{End}{Home}5", 7, 2},  // other keys redraw the marker in place
  };
  for (const Case& c : cases) {
    Correction correction(c.keys);
    EXPECT_EQ(correction.Marker(), std::make_pair(c.row, c.column)) << c.keys;
  }
}

TEST(CorrectPointsTest, EnterRetypesTheMarkedCell) {
  Correction correction("{Right}{Enter}7{Enter}");
  auto& screen = correction.screen;
  EXPECT_EQ(screen.work().PointTable(1, 2), 7);
  EXPECT_EQ(screen.Row(7, 11, 8), " 7      ");
  EXPECT_TRUE(screen.RowHas(7, 11, 13, kBlueOnGrey));  // still marked

  // Enter again re-enters the same cell; End ends the number like Enter.
  Correction again("{Enter}7{Enter}{Enter}8{End}{Down}");
  EXPECT_EQ(again.screen.work().PointTable(1, 1), 8);
  EXPECT_EQ(again.screen.Row(7, 2, 8), " 8      ");
  EXPECT_TRUE(again.screen.RowHas(7, 2, 9, kBlueOnCyan));
  EXPECT_EQ(again.Marker(), std::make_pair(8, 2));
}

TEST(CorrectPointsTest, EscLeavesWithTheMarkerHidden) {
  Correction correction("{Down}{Right}{Enter}-2{Enter}{Esc}");
  EXPECT_TRUE(correction.returned);
  EXPECT_EQ(correction.screen.work().PointTable(2, 2), -2);
  EXPECT_EQ(correction.Marker(), std::make_pair(0, 0));
  EXPECT_EQ(correction.screen.Row(8, 11, 8), "-2      ");
  EXPECT_TRUE(correction.screen.RowHas(8, 11, 18, kBlueOnCyan));
}

TEST(CorrectPointsTest, WithoutPointsTheMarkerStaysOnTheFirstX) {
  Correction correction("{Down}{Down}", 0);
  EXPECT_EQ(correction.Marker(), std::make_pair(7, 2));
}

}  // namespace
}  // namespace slau
