/*
 * Feeds scripted keys to ReadNumberField, DrawCell and MarkerEditor on a headless console and
 * checks the text, colours, cursor and stored values they leave. A test calls Keys first, because
 * that builds the console, and wraps calls that read keys in Finishes, so that a call still
 * waiting for input can be inspected midway. GridTable supplies the marker editor with cell
 * positions and values, takes the typed numbers back and records the column changes it is told
 * about.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "console/fields/number_field.h"
#include "console/fields/table_cell_editor.h"
#include "console/runtime_error.h"
#include "console/text/console.h"
#include "console/text/key_notation.h"
#include "platform/headless/headless_platform.h"
#include "platform/keys/scripted_keys.h"
#include "tests/support/session.h"

namespace slau {
namespace {

using testing::AttributeAt;
using testing::RowHasAttribute;
using testing::RowText;

constexpr std::uint8_t kBlueOnGrey = MakeAttribute(1, 7);
constexpr std::uint8_t kBlueOnCyan = MakeAttribute(1, 3);
// The colours Keys clears the screen with, so this attribute marks places a call did not touch.
constexpr std::uint8_t kBackground = MakeAttribute(7, 0);

// A console whose keyboard holds the keys of the notation; waiting past the last key ends the
// call with ProcessEnd, which leaves the screen as it was at that wait.
class CellEditorTest : public ::testing::Test {
 protected:
  // Every call starts over with a new console and a cleared screen; dots, cursor position and
  // colours set earlier are gone.
  void Keys(std::string_view notation) {
    const auto keys = ParseKeyNotation(notation);
    ASSERT_TRUE(keys) << notation;
    scripted_ = std::make_unique<ScriptedKeys>(headless_, *keys);
    console_ = std::make_unique<Console>(*scripted_);
    console_->EnterTextMode();
    console_->SetColour(7, 0);
    console_->ClearScreen();
  }
  // Fills a row with dots, so that what a call blanks or leaves shows.
  void Dots(int row) {
    // This moves the cursor, so a test must locate the field after calling Dots.
    console_->Locate(row, 1);
    console_->WriteText(std::string(80, '.'), false);
  }
  // Runs the call; false when it was still waiting for a key when the keys ran out.
  template <typename Call>
  bool Finishes(Call call) {
    // Only ProcessEnd is turned into a result; another exception goes on and fails the test.
    try {
      call();
      return true;
    } catch (const ProcessEnd&) {
      return false;
    }
  }
  const Display& display() const { return console_->display(); }

  // Declaration order matters: the console is built on the scripted keys and those on the
  // platform, so destruction in reverse takes the console down first.
  HeadlessPlatform headless_;
  std::unique_ptr<ScriptedKeys> scripted_;
  std::unique_ptr<Console> console_;
};

// Keys that are not taken simply vanish: the lower-case e of 1e2 leaves 12. The slash of 1/2 is
// different, since the result is 1 and not 12: conversion stops there.
TEST_F(CellEditorTest, NumberFieldReadsAndShowsTheTypedNumber) {
  const struct {
    const char* keys;
    float value;
    const char* shown;  // printed from the start column, trailing blank included
  } cases[] = {
      {"{Enter}", 0, " 0 "},
      {"1E5{Enter}", 100000, " 100000 "},
      {"-.5{Enter}", -0.5f, "-.5 "},
      {"1e2{Enter}", 12, " 12 "},
      {"+7{Enter}", 7, " 7 "},
      {"1Е2{Enter}", 12, " 12 "},  // a Cyrillic Е is no exponent
      {"2.5E+2{Enter}", 250, " 250 "},
      {"1/2{Enter}", 1, " 1 "},
      {"1{Left}{Right}{Up}{Down}{End}{Esc}{Backspace}{Del}2{Enter}", 12, " 12 "},
      {"-12345678{Enter}", -12345678, "-1.234568E+07 "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    Keys(c.keys);
    Dots(9);
    console_->Locate(9, 26);
    // No case expects -1, so the empty entry really has to return 0.
    float value = -1;
    ASSERT_TRUE(Finishes([&] { value = ReadNumberField(*console_); }));
    EXPECT_EQ(value, c.value);
    // Columns 24..39: a dot, the blanked field 25..36 with the number from 26, dots after it.
    std::string expected = std::string(". ") + c.shown;
    // Thirteen is the leading dot plus the 12 field columns. For \" 0 \" that means 8 blanks and
    // then 3 dots. The longest case already fills all 16 columns, running past the field, and gets
    // neither.
    if (expected.size() < 13) expected += Blanks(13 - static_cast<long>(expected.size()));
    expected += std::string(16 - expected.size(), '.');
    EXPECT_EQ(RowText(display(), 9, 24, 16), expected);
    EXPECT_TRUE(RowHasAttribute(display(), 9, 25, 36, kBlueOnGrey));
    EXPECT_EQ(AttributeAt(display(), 9, 24), kBackground);
    EXPECT_FALSE(display().cursor_shown);
  }
}

TEST_F(CellEditorTest, NumberFieldEchoesAtTheCursorWhileTyping) {
  Keys("-1x.5");
  Dots(9);
  console_->Locate(9, 13);
  EXPECT_FALSE(Finishes([&] { ReadNumberField(*console_); }));
  // The field covers columns 12 to 23, one column to the left of the cursor's start. The x was
  // dropped, so four characters stand in 13 to 16 and the cursor waits at 17.
  EXPECT_EQ(RowText(display(), 9, 11, 14), ". -1.5" + Blanks(7) + ".");
  EXPECT_EQ(display().cursor_row, 9);
  EXPECT_EQ(display().cursor_column, 17);
  EXPECT_TRUE(display().cursor_shown);
}

TEST_F(CellEditorTest, NumberFieldTypingRunsOverTheNextColumns) {
  // No length limit inside the row: what is typed past the field stays after the number.
  Keys("1234567890123456{Enter}");
  Dots(9);
  console_->Locate(9, 13);
  float value = 0;
  ASSERT_TRUE(Finishes([&] { value = ReadNumberField(*console_); }));
  EXPECT_EQ(value, 1234567890123456.0f);
  // The typing reached column 28. The result with its blanks covers 13 to 26, so the last two
  // typed digits, 5 and 6, survive in 27 and 28.
  EXPECT_EQ(RowText(display(), 9, 12, 19), "  1.234568E+15 56..");
}

TEST_F(CellEditorTest, NumberFieldStopsTakingCharactersAtColumn80) {
  // Only 16 of the 20 digits fit from column 65 to 80. The rest are dropped instead of wrapping to
  // row 10.
  Keys(std::string(20, '1'));
  console_->Locate(9, 65);
  EXPECT_FALSE(Finishes([&] { ReadNumberField(*console_); }));
  EXPECT_EQ(RowText(display(), 9, 65, 16), std::string(16, '1'));
  EXPECT_EQ(RowText(display(), 10, 1, 80), Blanks(80));
  EXPECT_EQ(display().cursor_row, 9);
  EXPECT_EQ(display().cursor_column, 80);

  Keys(std::string(20, '1') + "{Enter}");
  console_->Locate(9, 65);
  float value = 0;
  ASSERT_TRUE(Finishes([&] { value = ReadNumberField(*console_); }));
  // The value comes from the 16 digits kept, not from the 20 typed.
  EXPECT_EQ(value, 1111111111111111.0f);
  EXPECT_EQ(RowText(display(), 9, 64, 17), "  1.111111E+15 11");
}

TEST_F(CellEditorTest, DrawCellBlanksTheFieldAndKeepsTheCursorVisibility) {
  Keys("");
  Dots(12);
  // The cursor is made visible first, so that the last check would notice DrawCell hiding it.
  console_->Locate(1, 1, 1);
  console_->SetColour(1, 3);
  // DrawCell paints in the caller's current colours, whereas ReadNumberField brings its own blue
  // on grey.
  DrawCell(*console_, {12, 39}, -1.5f);
  EXPECT_EQ(RowText(display(), 12, 37, 14), ". -1.5       .");
  EXPECT_TRUE(RowHasAttribute(display(), 12, 38, 49, kBlueOnCyan));
  EXPECT_EQ(AttributeAt(display(), 12, 50), kBackground);
  EXPECT_TRUE(display().cursor_shown);
}

// Three rows by four columns; cell (i, j) at screen row i + 2, column 13 j, holding 10 i + j.
class GridTable : public MarkerTable {
 public:
  long LastRow() const override { return 3; }
  long LastColumn() const override { return 4; }
  // Starts 13 apart leave one free column between the 12-wide fields: 12 to 23, 25 to 36 and so
  // on.
  CellPosition CellStart(TableCell cell) const override { return {cell.row + 2, 13 * cell.column}; }
  float CellValue(TableCell cell) const override { return values[cell.row][cell.column]; }
  void StoreCellValue(TableCell cell, float value) override {
    values[cell.row][cell.column] = value;
  }
  // Logs the calls in order, so a test sees both which columns were entered and that blocked moves
  // report nothing.
  void FollowColumn(long column) override { followed.push_back(column); }

  // Paints the whole grid in the unmarked colours; the marker test compares the attribute of all
  // twelve cells and needs them drawn beforehand.
  void Draw(Console& console) {
    console.SetColour(1, 7);
    for (long i = 1; i <= 3; ++i) {
      for (long j = 1; j <= 4; ++j) DrawCell(console, CellStart({i, j}), CellValue({i, j}));
    }
  }

  // Row 0 and column 0 are padding, as cells count from 1.
  float values[4][5] = {{0}, {0, 11, 12, 13, 14}, {0, 21, 22, 23, 24}, {0, 31, 32, 33, 34}};
  std::vector<long> followed;
};

TEST_F(CellEditorTest, MarkerMovesWithoutWrappingAndEndsOnEsc) {
  const struct {
    const char* keys;
    long row, column;
    // Columns reported through FollowColumn. Five Rights from column 1 give 2, 3, 4 and then
    // silence at the edge; Up and Down add nothing.
    std::vector<long> followed;
  } cases[] = {
      {"{Up}{Left}x", 1, 1, {}},
      {"{Down}{Down}{Down}{Down}", 3, 1, {}},
      {"{Right}{Right}{Right}{Right}{Right}", 1, 4, {2, 3, 4}},
      {"{Right}{Right}{Left}{Down}{Left}{Left}{Up}", 1, 1, {2, 3, 2, 1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    Keys(c.keys);
    GridTable table;
    table.Draw(*console_);
    MarkerEditor marker(*console_, table);
    EXPECT_FALSE(Finishes([&] { marker.RunMarkerLoop(); }));
    EXPECT_EQ(marker.current_cell().row, c.row);
    EXPECT_EQ(marker.current_cell().column, c.column);
    EXPECT_EQ(table.followed, c.followed);
    // Only the marked cell is in the marker colours.
    for (long i = 1; i <= 3; ++i) {
      for (long j = 1; j <= 4; ++j) {
        const bool marked = i == c.row && j == c.column;
        EXPECT_EQ(AttributeAt(display(), i + 2, 13 * j), marked ? kBlueOnCyan : kBlueOnGrey)
            << i << "," << j;
      }
    }
  }

  // The grid is not drawn here, so the text and colours of cell (2, 2) come from the editor
  // itself, which puts the unmarked colours back on Esc.
  Keys("{Down}{Right}{Esc}");
  GridTable table;
  MarkerEditor marker(*console_, table);
  ASSERT_TRUE(Finishes([&] { marker.RunMarkerLoop(); }));
  EXPECT_TRUE(RowHasAttribute(display(), 4, 25, 36, kBlueOnGrey));
  EXPECT_EQ(RowText(display(), 4, 25, 12), "  22        ");
}

TEST_F(CellEditorTest, ATableThatWrapsTakesLeftAndRightRoundItsColumns) {
  struct WrappingTable final : GridTable {
    // The plain GridTable stops at its edges; overriding this alone makes Left from column 1 land
    // on 4, and that jump is reported like an ordinary move.
    bool ColumnsWrap() const override { return true; }
  };
  const struct {
    const char* keys;
    long column;
    std::vector<long> followed;
  } cases[] = {
      {"{Left}", 4, {4}},
      {"{Left}{Right}", 1, {4, 1}},
      {"{Right}{Right}{Right}{Right}", 1, {2, 3, 4, 1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    Keys(c.keys);
    WrappingTable table;
    MarkerEditor marker(*console_, table);
    EXPECT_FALSE(Finishes([&] { marker.RunMarkerLoop(); }));
    EXPECT_EQ(marker.current_cell().column, c.column);
    EXPECT_EQ(table.followed, c.followed);
  }
}

TEST_F(CellEditorTest, EnterTypesTheMarkedCellAgain) {
  // The first Enter opens the number field on the marked cell and the second ends it; the loop
  // then waits for a key that never comes.
  Keys("{Down}{Enter}7{Enter}");
  GridTable table;
  MarkerEditor marker(*console_, table);
  EXPECT_FALSE(Finishes([&] { marker.RunMarkerLoop(); }));
  EXPECT_EQ(table.values[2][1], 7);
  // The new value stands in the number field's colours; the marker is not drawn again.
  EXPECT_EQ(RowText(display(), 4, 12, 12), "  7         ");
  EXPECT_TRUE(RowHasAttribute(display(), 4, 12, 23, kBlueOnGrey));

  // Enter again types the same cell; the next key brings the marker back.
  Keys("{Down}{Enter}7{Enter}{Enter}-8{Enter}x");
  GridTable again;
  MarkerEditor second(*console_, again);
  EXPECT_FALSE(Finishes([&] { second.RunMarkerLoop(); }));
  EXPECT_EQ(again.values[2][1], -8);
  EXPECT_EQ(second.current_cell().row, 2);
  EXPECT_EQ(RowText(display(), 4, 12, 12), " -8         ");
  EXPECT_TRUE(RowHasAttribute(display(), 4, 12, 23, kBlueOnCyan));
}

}  // namespace
}  // namespace slau
