/*
 * Checks how points are typed into the on-screen table and how repeated points are taken out of
 * it. The entry tests feed key strings to EnterPoints and look at the stored points, the count,
 * the marks and the answer to the closing question. The removal tests fill the table directly,
 * because they need no typing, and compare what remains. Both rely on one layout: blocks of twelve
 * points on rows 7 to 18, each block 19 columns to the right of the one before.
 */
#include "approximation/point_table.h"

#include <gtest/gtest.h>

#include <string>

#include "approximation/duplicate_points.h"
#include "tests/approximation/approximation_fixture.h"

namespace slau {
namespace {

using testing::ApproximationFixture;
using testing::kBlackOnCyan;
using testing::kBlackOnGreen;
using testing::kBlinkingMagentaOnCyan;
using testing::kBlueOnCyan;
using testing::kBrownOnCyan;
using testing::kWhiteOnGreen;
using testing::kWhiteOnMagenta;

// Keys for the points (k, 10·k), k = 1..count, each Y ended by Enter.
std::string PointKeys(int count) {
  // PointKeys(2) gives "1{Enter}10{Enter}2{Enter}20{Enter}". The closing Enter completes the last
  // point, so keys added by a test go to the next X cell or, after point 48, to the closing
  // question.
  std::string keys;
  for (int k = 1; k <= count; ++k) {
    keys += std::to_string(k) + "{Enter}" + std::to_string(10 * k) + "{Enter}";
  }
  return keys;
}

// Runs the entry and hands back the key that answered the closing question. The answer is assigned
// only when EnterPoints returns, so a test whose keys run out earlier should look at returned
// instead.
Text Enter(ApproximationFixture& screen, bool* returned = nullptr) {
  Text answer;
  const bool done = screen.Run([&](Program& program, ApproximationRunData& run) {
    answer = EnterPoints(program.console, program.approximation, run);
  });
  if (returned) *returned = done;
  return answer;
}

TEST(EnterPointsTest, ShowsTheEntryLineAndTheFirstBlock) {
  ApproximationFixture screen;
  // Starts as true so that the false expected below can come only from the run.
  bool returned = true;
  Enter(screen, &returned);
  ASSERT_FALSE(returned);
  EXPECT_EQ(screen.Row(4, 1, 41), " Вводите:   данные:  (конец ввода - End) ");
  EXPECT_TRUE(screen.RowHas(4, 2, 9, kBlinkingMagentaOnCyan));
  EXPECT_TRUE(screen.RowHas(4, 10, 21, kBlackOnCyan));
  EXPECT_TRUE(screen.RowHas(4, 22, 41, kBrownOnCyan));
  EXPECT_EQ(screen.Row(6, 1, 14), "  Xэ       Yэ ");
  EXPECT_TRUE(screen.RowHas(6, 2, 13, kBlackOnCyan));
  EXPECT_EQ(screen.display().cursor_row, 7);
  EXPECT_EQ(screen.display().cursor_column, 2);
  EXPECT_TRUE(screen.display().cursor_shown);
}

TEST(EnterPointsTest, EndInTheFirstXCellGivesNoPoints) {
  ApproximationFixture screen("{End}y");
  // A count left from earlier data must be replaced by 0, not kept, when the entry ends at once.
  screen.work().PointCount = 9;
  EXPECT_EQ(Enter(screen), "y");
  EXPECT_EQ(screen.work().PointCount, 0);
  EXPECT_EQ(screen.Row(7, 2, 17), " Ввод закончен   ");
  EXPECT_TRUE(screen.RowHas(7, 2, 18, kBlackOnGreen));
  EXPECT_EQ(screen.Row(22, 18, 39), "  Будем корректировать данные (Y/N) ?  ");
  EXPECT_TRUE(screen.RowHas(22, 18, 56, kWhiteOnGreen));
}

TEST(EnterPointsTest, EndInAnXCellKeepsTheXOutsideTheCount) {
  // Point 1 is (1, 2). The 7 ended by End is the X of point 2: it is stored in the table, but the
  // count stays 1 because its Y was not reached.
  ApproximationFixture screen("1{Enter}2{Enter}7{End}n");
  EXPECT_EQ(Enter(screen), "n");
  EXPECT_EQ(screen.work().PointCount, 1);
  EXPECT_EQ(screen.work().PointTable(2, 1), 7);
  EXPECT_EQ(screen.Row(7, 1, 19), "  1        2       ");
  EXPECT_TRUE(screen.RowHas(7, 2, 4, kBlueOnCyan));
  EXPECT_EQ(screen.Row(8, 2, 17), " Ввод закончен   ");  // over the cells of point 2
}

TEST(EnterPointsTest, EndInAYCellKeepsThePointWithWhatWasTyped) {
  // Here End comes in the Y cell of point 5, which completes the point: an empty Y becomes 0 and
  // the count is 5. The mark then goes to row 12, the row of the next point.
  ApproximationFixture screen(PointKeys(4) + "5{Enter}{End}n");
  Enter(screen);
  EXPECT_EQ(screen.work().PointCount, 5);
  EXPECT_EQ(screen.work().PointTable(5, 1), 5);
  EXPECT_EQ(screen.work().PointTable(5, 2), 0);
  EXPECT_EQ(screen.Row(11, 2, 11), " 5        0");
  EXPECT_EQ(screen.Row(12, 2, 17), " Ввод закончен   ");

  ApproximationFixture typed("3{Enter}-1.5{End}n");
  Enter(typed);
  EXPECT_EQ(typed.work().PointCount, 1);
  EXPECT_EQ(typed.work().PointTable(1, 2), -1.5f);
}

// Point 13 starts again on row 7, in column 2 + 19 = 21. Its heading and the separator in column
// 20 appear as soon as the block opens, before anything is typed into it.
TEST(EnterPointsTest, Point13OpensTheSecondBlock) {
  ApproximationFixture screen(PointKeys(12));
  bool returned = true;
  Enter(screen, &returned);
  ASSERT_FALSE(returned);
  EXPECT_EQ(screen.Row(18, 2, 13), " 12       120");
  EXPECT_EQ(screen.Row(6, 20, 13), "| Xэ       Yэ");
  for (int row = 6; row <= 18; ++row) {
    EXPECT_EQ(screen.Row(row, 20, 1), "|") << row;
    EXPECT_EQ(screen.Attribute(row, 20), kBlueOnCyan) << row;
  }
  EXPECT_EQ(screen.Row(7, 1, 1), " ");  // no separator before the first block
  EXPECT_EQ(screen.display().cursor_row, 7);
  EXPECT_EQ(screen.display().cursor_column, 21);
}

TEST(EnterPointsTest, TheTwelfthPointOfABlockLeavesTheSlotOnRow19) {
  // End is pressed in the X cell of point 13, so the count remains 12 and the mark stands at the
  // top of the second block.
  ApproximationFixture screen(PointKeys(12) + "{End}n");
  Enter(screen);
  EXPECT_EQ(screen.work().PointCount, 12);
  EXPECT_EQ(screen.Row(7, 21, 17), " Ввод закончен   ");  // X cell of point 13
}

TEST(EnterPointsTest, FortyEightPointsFillTheTable) {
  // No End is needed: the Y of point 48 closes the entry, and the following "n" already answers
  // the question about corrections.
  ApproximationFixture screen(PointKeys(48) + "n");
  EXPECT_EQ(Enter(screen), "n");
  EXPECT_EQ(screen.work().PointCount, 48);
  EXPECT_EQ(screen.work().PointTable(48, 1), 48);
  EXPECT_EQ(screen.work().PointTable(48, 2), 480);
  // A different mark in different colours tells a full table from an entry ended by the user. It
  // stands on row 19, under the last block.
  EXPECT_EQ(screen.Row(19, 59, 17), " Достаточно      ");
  EXPECT_TRUE(screen.RowHas(19, 59, 75, kWhiteOnMagenta));
  // The blocks begin in columns 2, 21, 40 and 59. Point 48 is the twelfth of the fourth block,
  // hence row 18 and column 59.
  for (int column : {2, 21, 40, 59}) EXPECT_EQ(screen.Row(6, column, 12), " Xэ       Yэ");
  for (int column : {20, 39, 58}) EXPECT_EQ(screen.Row(12, column, 1), "|") << column;
  EXPECT_EQ(screen.Row(18, 59, 13), " 48       480");
  EXPECT_EQ(screen.Row(22, 18, 39), "  Будем корректировать данные (Y/N) ?  ");
}

// Draws the points as the table shows them, then removes the repeats.
struct RemovalCase {
  // The points given, in table order, and those expected to remain, in the same order.
  std::vector<std::pair<float, float>> points;
  std::vector<std::pair<float, float>> left;
};

TEST(RemoveDuplicatePointsTest, KeepsTheFirstOfEqualPointsInOrder) {
  // Points are equal only when both X and Y agree, so (1, 2) and (1, 5) both stay. In the fourth
  // case points 3 and 4 repeat earlier ones, and (7, 7) moves up from place 5 to place 3.
  const RemovalCase cases[] = {
      {{{1, 2}, {3, 4}, {1, 2}, {1, 5}}, {{1, 2}, {3, 4}, {1, 5}}},
      {{{1, 2}, {1, 2}, {1, 2}}, {{1, 2}}},
      {{{1, 2}, {2, 1}, {1, 3}}, {{1, 2}, {2, 1}, {1, 3}}},
      {{{5, 5}, {6, 6}, {6, 6}, {5, 5}, {7, 7}}, {{5, 5}, {6, 6}, {7, 7}}},
      {{{0, 0}, {-0.0f, 0}}, {{0, 0}}},  // equal values, whatever the sign of zero
      {{}, {}},
  };
  for (const RemovalCase& c : cases) {
    ApproximationFixture screen;
    // Table rows count from 1, so k is raised before it is used and ends as the number of points,
    // 0 for the empty case.
    int k = 0;
    for (const auto& [x, y] : c.points) {
      ++k;
      screen.work().PointTable(k, 1) = x;
      screen.work().PointTable(k, 2) = y;
    }
    screen.work().PointCount = static_cast<float>(k);
    ASSERT_TRUE(screen.Run(RemoveDuplicatePoints));
    ASSERT_EQ(screen.work().PointCount, c.left.size()) << k;
    for (std::size_t i = 0; i < c.left.size(); ++i) {
      EXPECT_EQ(screen.work().PointTable(i + 1, 1), c.left[i].first) << k << " " << i;
      EXPECT_EQ(screen.work().PointTable(i + 1, 2), c.left[i].second) << k << " " << i;
    }
  }
}

// The extreme case: 47 of 48 points go, so each place that is refilled from below receives yet
// another repeat.
TEST(RemoveDuplicatePointsTest, AFullTableOfOnePointShrinksToOne) {
  ApproximationFixture screen;
  for (int k = 1; k <= 48; ++k) {
    screen.work().PointTable(k, 1) = 1;
    screen.work().PointTable(k, 2) = 1;
  }
  screen.work().PointCount = 48;
  ASSERT_TRUE(screen.Run(RemoveDuplicatePoints));
  EXPECT_EQ(screen.work().PointCount, 1);
}

TEST(RemoveDuplicatePointsTest, RedrawsTheTableOnlyWhenAPointWent) {
  ApproximationFixture screen;
  screen.SetPoints({{1, 2}, {3, 4}, {1, 2}, {1, 5}});
  ASSERT_TRUE(screen.Run(RedrawPointTable));
  // The text on row 25 is a witness: it disappears if the screen is cleared for a redraw, which
  // the checks on row 25 and the window confirm.
  screen.program().console.Locate(25, 5);
  screen.program().console.WriteText("row 25", false);
  ASSERT_TRUE(screen.Run(RemoveDuplicatePoints));
  EXPECT_EQ(screen.Row(7, 1, 19), "  1        2       ");
  EXPECT_EQ(screen.Row(8, 1, 19), "  3        4       ");
  EXPECT_EQ(screen.Row(9, 1, 19), "  1        5       ");
  // Three points remain, on rows 7 to 9. Row 10 held the fourth and must be blank, or the table
  // would show a point that is no longer counted.
  EXPECT_EQ(screen.Row(10), std::string(80, ' '));
  EXPECT_TRUE(screen.RowHas(10, 1, 80, kBlueOnCyan));
  EXPECT_EQ(screen.Row(25), std::string(80, ' '));
  EXPECT_EQ(screen.display().window_top, 1);
  EXPECT_EQ(screen.display().window_bottom, 25);
  EXPECT_EQ(screen.run().Slot.Row, 10);  // the slot after the last point

  // The two points share X but not Y, so nothing is removed. The text "kept" and the window ending
  // at row 24 show that the screen was left alone.
  ApproximationFixture unchanged;
  unchanged.SetPoints({{1, 2}, {1, 3}});
  ASSERT_TRUE(unchanged.Run(RedrawPointTable));
  unchanged.program().console.Locate(12, 40);
  unchanged.program().console.WriteText("kept", false);
  ASSERT_TRUE(unchanged.Run(RemoveDuplicatePoints));
  EXPECT_EQ(unchanged.Row(12, 40, 4), "kept");
  EXPECT_EQ(unchanged.display().window_bottom, 24);
}

}  // namespace
}  // namespace slau
