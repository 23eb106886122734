/*
 * Checks the three-item menu on row 23: the item marked at the start, the moves round the ends and
 * the number that Enter returns. Keys come from the fixture's script, and both the returned item
 * and the colours of the marked one are compared.
 */
#include "approximation/results_menu.h"

#include <gtest/gtest.h>

#include "tests/approximation/approximation_fixture.h"

namespace slau {
namespace {

using testing::ApproximationFixture;
using testing::kMagentaOnGreen;
using testing::kWhiteOnGreen;

// Stays 0 when the keys run out before Enter, because the callback is then left before the
// assignment.
int Choose(ApproximationFixture& screen) {
  int item = 0;
  screen.Run([&](Program& program, ApproximationRunData& run) {
    item = ResultsMenu(program.console, run);
  });
  return item;
}

TEST(ResultsMenuTest, OpensOnTheCorrectionItem) {
  ApproximationFixture screen;
  EXPECT_EQ(Choose(screen), 0);  // waiting for a key
  EXPECT_EQ(screen.Row(23, 22, 35), "  График     Коррекция     Выход   ");
  EXPECT_TRUE(screen.RowHas(23, 22, 32, kMagentaOnGreen));
  EXPECT_TRUE(screen.RowHas(23, 34, 44, kWhiteOnGreen));
  EXPECT_TRUE(screen.RowHas(23, 46, 56, kMagentaOnGreen));
  EXPECT_EQ(screen.Attribute(23, 33), testing::kRedOnCyan);  // untouched between the items
}

TEST(ResultsMenuTest, LeftAndRightWrapAround) {
  struct Case {
    const char* keys;
    int item;
  };
  const Case cases[] = {
      {"{Enter}", 2},
      {"{Right}{Enter}", 3},
      {"{Right}{Right}{Enter}", 1},  // 3 is followed by 1
      {"{Left}{Enter}", 1},
      {"{Left}{Left}{Enter}", 3},  // 1 is preceded by 3
      {"{Right}{Right}{Right}{Enter}", 2},
      {"{Esc}{Up}{Down}{End}1 {Enter}", 2},
  };
  for (const Case& c : cases) {
    ApproximationFixture screen(c.keys);
    EXPECT_EQ(Choose(screen), c.item) << c.keys;
    // Items are 12 columns apart and 11 wide: item 2 covers columns 34 to 44.
    const int column = 12 * c.item + 10;
    EXPECT_TRUE(screen.RowHas(23, column, column + 10, kWhiteOnGreen)) << c.keys;
  }
}

}  // namespace
}  // namespace slau
