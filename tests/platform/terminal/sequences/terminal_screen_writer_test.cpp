#include "platform/terminal/sequences/terminal_screen_writer.h"

#include <gtest/gtest.h>

#include <string>

namespace slau {
namespace {

// Readable stand-ins for the control strings: <move r,c>, <fg n>, <bg n>, ...
TerminalControls ReadableControls(bool keep_last_cell = false) {
  TerminalControls controls;
  controls.clear_all = "<clear>";
  controls.attributes_off = "<off>";
  controls.bold = "<bold>";
  controls.blink = "<blink>";
  controls.reverse = "<reverse>";
  controls.cursor_shown = "<shown>";
  controls.cursor_hidden = "<hidden>";
  controls.move = [](int row, int column) {
    return "<move " + std::to_string(row) + "," + std::to_string(column) + ">";
  };
  controls.encode = [](char32_t character) -> const std::string& {
    static std::string text;
    text = "<U+" + std::to_string(static_cast<unsigned>(character)) + ">";
    return text;
  };
  for (int look = 0; look < kCellLooks; ++look) {
    CellAppearance& appearance = controls.looks[look];
    appearance.foreground = "<fg " + std::to_string(look & 15) + ">";
    appearance.background = "<bg " + std::to_string((look >> 4) & 15) + ">";
    appearance.bold = (look & 8) != 0;
    appearance.blink = (look & 0x100) != 0;
  }
  controls.keep_last_cell = keep_last_cell;
  return controls;
}

TerminalCells Blank(CellLook look) {
  TerminalCells cells;
  cells.fill({U' ', look});
  return cells;
}

void Put(TerminalCells& cells, int row, int column, std::u32string_view text, CellLook look) {
  for (const char32_t character : text) {
    cells[(row - 1) * kScreenColumns + (column++ - 1)] = {character, look};
  }
}

// The characters written, without the control strings.
std::string WithoutControls(const std::string& out) {
  std::string text;
  bool inside = false;
  for (const char c : out) {
    if (c == '<') inside = true;
    if (!inside) text += c;
    if (c == '>') inside = false;
  }
  return text;
}

constexpr CellLook kGreyOnBlack = LookOfAttribute(0x07);
constexpr CellLook kBlueOnGrey = LookOfAttribute(0x71);
constexpr CellLook kWhiteOnRed = LookOfAttribute(0x4F);

TEST(TerminalScreenWriter, TheFirstFrameIsWholeAndAnUnchangedOneSendsNothing) {
  TerminalScreenWriter writer(ReadableControls());
  TerminalCells cells = Blank(kGreyOnBlack);
  std::string out;
  writer.Write(cells, 1, 1, false, out);
  EXPECT_TRUE(out.starts_with("<off><clear><move 0,0><fg 7><bg 0>    ")) << out;
  EXPECT_EQ(WithoutControls(out), std::string(kScreenRows * kScreenColumns, ' '));
  // Each row is written from its first cell; after the last column the cursor is not trusted.
  EXPECT_NE(out.find("<move 24,0>"), std::string::npos);
  EXPECT_TRUE(out.ends_with("<move 0,0><hidden>")) << out;

  out.clear();
  writer.Write(cells, 1, 1, false, out);
  EXPECT_EQ(out, "");
}

TEST(TerminalScreenWriter, OnlyChangedCellsAreSentWithTheirLooks) {
  TerminalScreenWriter writer(ReadableControls());
  TerminalCells cells = Blank(kBlueOnGrey);
  Put(cells, 15, 19, U" 1.", kWhiteOnRed);
  std::string out;
  writer.Write(cells, 1, 1, false, out);

  // The highlight moves down a row: three cells on each row, the colours they need, the cursor
  // back to its place.
  Put(cells, 15, 19, U" 1.", kBlueOnGrey);
  Put(cells, 16, 19, U" 2.", kWhiteOnRed);
  out.clear();
  writer.Write(cells, 1, 1, false, out);
  EXPECT_EQ(out, "<move 14,18> 1.<move 15,18><bold><fg 15><bg 4> 2.<move 0,0>");

  // Changes a few cells apart go in one run; the cells between are written again.
  Put(cells, 3, 10, U"a", kBlueOnGrey);
  Put(cells, 3, 14, U"b", kBlueOnGrey);
  Put(cells, 3, 30, U"\u0416", kBlueOnGrey);
  out.clear();
  writer.Write(cells, 3, 31, true, out);
  EXPECT_EQ(out, "<move 2,9><off><fg 1><bg 7>a   b<move 2,29><U+1046><shown>");
}

TEST(TerminalScreenWriter, CursorAndForgetting) {
  TerminalScreenWriter writer(ReadableControls());
  TerminalCells cells = Blank(kGreyOnBlack);
  std::string out;
  writer.Write(cells, 25, 81, true, out);
  EXPECT_TRUE(out.ends_with("<move 24,79><shown>")) << "a pending wrap shows on column 80";
  out.clear();
  writer.Write(cells, 25, 81, true, out);
  EXPECT_EQ(out, "");

  // A row written over behind the writer's back is sent again, whole.
  writer.ForgetRow(0);
  out.clear();
  writer.Write(cells, 25, 81, true, out);
  EXPECT_EQ(out, "<move 0,0>" + std::string(kScreenColumns, ' ') + "<move 24,79>");

  // After a picture: home, and the cursor state said again.
  out.clear();
  writer.CursorSentHome(out);
  EXPECT_EQ(out, "<move 0,0><shown>");

  writer.Forget();
  out.clear();
  writer.Write(cells, 25, 81, true, out);
  EXPECT_TRUE(out.starts_with("<off><clear>")) << out;
}

TEST(TerminalScreenWriter, TheBottomRightCellIsLeftWhereWritingItWouldScroll) {
  TerminalScreenWriter writer(ReadableControls(true));
  TerminalCells cells = Blank(kGreyOnBlack);
  Put(cells, 25, 79, U"xy", kGreyOnBlack);
  std::string out;
  writer.Write(cells, 1, 1, false, out);
  EXPECT_NE(out.find("x<move 0,0>"), std::string::npos) << out;
  EXPECT_EQ(out.find('y'), std::string::npos) << out;
}

}  // namespace
}  // namespace slau
