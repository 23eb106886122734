#include "console/fields/edited_number_field.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "console/runtime_error.h"
#include "console/text/console.h"
#include "console/text/key_notation.h"
#include "console/text/keys.h"
#include "platform/headless/headless_platform.h"
#include "platform/keys/scripted_keys.h"
#include "tests/support/session.h"

namespace slau {
namespace {

constexpr std::uint8_t kRedOnCyan = 0x34;
constexpr std::uint8_t kBlueOnCyan = 0x31;
constexpr std::uint8_t kBlackOnGrey = 0x70;
constexpr std::uint8_t kBlueOnGrey = 0x71;

// One field at (row, column) over a screen in the caller's colours, fed the keys; when the
// keys run out before the field ends, the display shows the field while typing.
class EditNumberFieldTest : public ::testing::Test {
 protected:
  void Run(std::string_view notation, int row = 5, int column = 10, int background = 3) {
    const auto keys = ParseKeyNotation(notation);
    ASSERT_TRUE(keys) << notation;
    scripted_ = std::make_unique<ScriptedKeys>(headless_, *keys);
    console_ = std::make_unique<Console>(*scripted_);
    console_->SetColour(4, background);
    console_->ClearScreen();
    console_->Locate(row, column);
    try {
      value_ = EditNumberField(*console_, key_);
      ended_ = true;
    } catch (const ProcessEnd&) {
      ended_ = false;
    }
  }
  std::string Text(int row, int column, int length) const {
    return testing::RowText(console_->display(), row, column, length);
  }
  std::uint8_t Attribute(int row, int column) const {
    return testing::AttributeAt(console_->display(), row, column);
  }
  const Display& display() const { return console_->display(); }

  HeadlessPlatform headless_;
  std::unique_ptr<ScriptedKeys> scripted_;
  std::unique_ptr<Console> console_;
  float value_ = -1;
  slau::Text key_;
  bool ended_ = false;
};

TEST_F(EditNumberFieldTest, ConvertsTheTypedTextAndShowsItInTheNumberFormat) {
  struct Case {
    const char* keys;
    float value;
    const char* shown;  // from the field's first column
  };
  const Case cases[] = {
      {"12{Left}{Left}3{Enter}", 32, " 32 "},  // the 3 overwrites the 1
      {"1E-3{Enter}", 0.001f, " .001 "},
      {"+e5{Enter}", 5, " 5 "},  // plus and lower-case e are not taken
      {"{Enter}", 0, " 0 "},
      {"{End}", 0, " 0 "},
      {"1{Right}{Right}2{Enter}", 12, " 12 "},  // Right stops at the end of the text
      {"{Left}7{Enter}", 7, " 7 "},             // Left stops at the first column
      {"123{Left}{Left}{Left}{Left}9{Enter}", 923, " 923 "},
      {"12{Left}{Left}{Right}5{Enter}", 15, " 15 "},
      {"123{Left}{Left}{Right}{Right}4{Enter}", 1234, " 1234 "},  // back at the end: appends
      {"-.5{Enter}", -0.5f, "-.5 "},
      {"1/2{Enter}", 1, " 1 "},
      {"Е5{Enter}", 5, " 5 "},  // a Cyrillic letter, not the Latin E
      {"{Esc}{Up}{Down}{Backspace}{Del}4{Enter}", 4, " 4 "},
      {"2.5E+2{Enter}", 250, " 250 "},  // the plus is not taken: the text is 2.5E2
  };
  for (const Case& c : cases) {
    Run(c.keys);
    ASSERT_TRUE(ended_) << c.keys;
    EXPECT_EQ(value_, c.value) << c.keys;
    EXPECT_EQ(Text(5, 10, 8), (c.shown + std::string(8, ' ')).substr(0, 8)) << c.keys;
    EXPECT_FALSE(display().cursor_shown) << c.keys;
  }
}

TEST_F(EditNumberFieldTest, LeavesTheEndingKeyForTheCaller) {
  Run("5{Enter}");
  EXPECT_EQ(key_, kEnterKey);
  Run("5{End}");
  EXPECT_EQ(key_, kEndKey);
  EXPECT_EQ(value_, 5);
}

TEST_F(EditNumberFieldTest, TypesInBlackOnTheCallersBackgroundOverEightBlankColumns) {
  Run("{x41}", 5, 10);  // nothing typed yet: the field is blank and the cursor waits on it
  ASSERT_FALSE(ended_);
  EXPECT_EQ(Text(5, 9, 10), "          ");
  EXPECT_TRUE(display().cursor_shown);
  EXPECT_EQ(display().cursor_row, 5);
  EXPECT_EQ(display().cursor_column, 10);

  Run("-1.5{Left}", 5, 10, 7);
  ASSERT_FALSE(ended_);
  EXPECT_EQ(Text(5, 10, 4), "-1.5");
  for (int column = 10; column <= 13; ++column) EXPECT_EQ(Attribute(5, column), kBlackOnGrey);
  EXPECT_EQ(display().cursor_column, 13);
  EXPECT_TRUE(display().cursor_shown);
}

TEST_F(EditNumberFieldTest, ShowsTheResultInBlueFromTheFirstColumn) {
  Run("12345{Left}{Left}{Left}{Left}{Enter}", 5, 10, 3);
  EXPECT_EQ(Text(5, 10, 8), " 12345  ");
  for (int column = 10; column <= 16; ++column) EXPECT_EQ(Attribute(5, column), kBlueOnCyan);
  // The field's blanks come before the colour change: they keep the caller's red foreground.
  EXPECT_EQ(Attribute(5, 17), kRedOnCyan);
  EXPECT_EQ(display().cursor_column, 17);  // right after the written item
}

TEST_F(EditNumberFieldTest, AValueLongerThanTheFieldRunsOnToTheRight) {
  Run("12345678901{Enter}", 5, 10, 7);
  EXPECT_EQ(value_, 12345678901.0f);
  EXPECT_EQ(Text(5, 10, 15), " 1.234568E+10  ");
  EXPECT_EQ(Attribute(5, 22), kBlueOnGrey);
}

TEST_F(EditNumberFieldTest, StopsTakingCharactersAfterColumn80) {
  Run("123456789", 5, 75);
  ASSERT_FALSE(ended_);
  EXPECT_EQ(Text(5, 75, 6), "123456");
  EXPECT_EQ(Text(6, 1, 3), "   ");
  EXPECT_EQ(display().cursor_row, 5);
  EXPECT_EQ(display().cursor_column, 80);

  // The last character can still be overwritten, and the number is what was kept.
  Run("123456789{Left}0{Enter}", 5, 75);
  EXPECT_EQ(value_, 123450);
}

}  // namespace
}  // namespace slau
