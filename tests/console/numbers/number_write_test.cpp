/*
 * Writes numbers to a console on a headless platform and reads the screen cells and cursor back.
 * Locate counts columns from 1, while the row text is indexed from 0, so column 10 is index 9.
 */
#include "console/numbers/write_number.h"

#include <gtest/gtest.h>

#include <string>

#include "console/text/console.h"
#include "platform/headless/headless_platform.h"
#include "tests/support/session.h"

namespace slau {
namespace {

class WriteNumberTest : public ::testing::Test {
 protected:
  std::string Row(int row) { return testing::RowText(console_.display(), row); }

  // Declared before the console that is built on it, so it is also destroyed after it.
  HeadlessPlatform platform_;
  Console console_{platform_};
};

TEST_F(WriteNumberTest, WritesTheTextAndOneBlank) {
  console_.Locate(1, 1);
  WriteNumber(console_, 5.0f, false);
  WriteNumber(console_, -5.0f, false);
  WriteNumber(console_, 0.5f, false);
  WriteNumber(console_, 1e7f, false);
  // The items take 3, 3, 4 and 7 cells, 17 in all, which puts the cursor in column 18.
  EXPECT_EQ(Row(1).substr(0, 21), " 5 -5  .5  1E+07     ");
  EXPECT_EQ(console_.CursorColumn(), 18);
  EXPECT_EQ(console_.CursorRow(), 1);
}

TEST_F(WriteNumberTest, EndsTheLineWhenAsked) {
  console_.Locate(3, 10);
  WriteNumber(console_, 12.5f, true);
  EXPECT_EQ(Row(3).substr(9, 6), " 12.5 ");
  EXPECT_EQ(console_.CursorRow(), 4);
  EXPECT_EQ(console_.CursorColumn(), 1);
}

TEST_F(WriteNumberTest, StartsANewRowWhenTheItemDoesNotFit) {
  // " 1.234568E+07 " takes 14 cells; from column 70 only 11 are left.
  console_.Locate(5, 70);
  WriteNumber(console_, 12345678.0f, false);
  EXPECT_EQ(Row(5).substr(69), std::string(11, ' '));
  EXPECT_EQ(Row(6).substr(0, 14), " 1.234568E+07 ");
  EXPECT_EQ(console_.CursorColumn(), 15);
}

TEST_F(WriteNumberTest, FillsTheRowExactlyWhenTheItemFits) {
  console_.Locate(7, 77);
  WriteNumber(console_, 12.0f, false);  // " 12 " in columns 77..80
  // Had the item been moved down, its digits would stand in row 8.
  EXPECT_EQ(Row(7).substr(76), " 12 ");
  EXPECT_EQ(Row(8).substr(0, 4), "    ");
}

}  // namespace
}  // namespace slau
