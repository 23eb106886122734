/*
 * Types the point table in from the keyboard and draws it again later, tracking the position in
 * run.Slot. Both paths begin with StartTable and step with NextPointSlot, so a point lands in the
 * same cell either way. NextPointSlot sets the row only when it opens a block; within a block the
 * callers advance it after the Y cell. The slot's final position matters afterwards, since the
 * options dialogue blanks text there.
 */
#include "approximation/point_table.h"

#include "approximation/approximation_screen.h"
#include "console/fields/edited_number_field.h"
#include "console/numbers/rounding.h"
#include "console/numbers/write_number.h"
#include "console/text/colours.h"
#include "console/text/console.h"
#include "console/text/cp866.h"
#include "console/text/keys.h"

namespace slau {
namespace {

// Starts one block left of the screen, at 2 - 19 = -17, so that the first NextPointSlot lands on
// column 2. Row and YColumn are not valid until then.
void StartTable(PointSlot& slot) {
  slot.Counter = 0;
  slot.XColumn = kFirstXColumn - kBlockWidth;
}

// The 17-column mark that ends the entry, printed at the slot.
void WriteEndMark(Console& console, const PointSlot& slot, std::string_view mark, long foreground,
                  long background) {
  console.Locate(slot.Row, slot.XColumn);
  console.SetColour(foreground, background);
  console.WriteText(mark, true);
}

}  // namespace

void NextPointSlot(Console& console, PointSlot& slot) {
  ++slot.Counter;
  // True for points 1, 13, 25 and 37. Point 13 moves X from column 2 to 21 and Y to 30, back on
  // row 7.
  if (slot.Counter % kBlockRows == 1) {
    slot.Row = kFirstPointRow;
    slot.XColumn += kBlockWidth;
    slot.YColumn = slot.XColumn + kYCellOffset;
    console.Locate(6, slot.XColumn);
    console.SetColour(colour::kBlack);
    console.WriteText(" Xэ       Yэ"_cp, false);
    console.SetColour(colour::kBlue);
    if (slot.Counter > 1 && slot.Counter < kMaxPoints) {
      // Row 6 is the header and rows 7 to 18 are the block's twelve points.
      for (int row = 6; row <= 18; ++row) {
        console.Locate(row, slot.XColumn - 1);
        console.WriteText("|", false);
      }
    }
  }
  console.Locate(slot.Row, slot.XColumn);
}

Text EnterPoints(Console& console, ApproximationWorkspace& work, ApproximationRunData& run) {
  PointSlot& slot = run.Slot;

  console.Locate(4, 2);
  ShowInputPrompt(console, run);
  console.SetColour(colour::kBlack);
  console.WriteText("   данные:  "_cp, false);
  console.SetColour(colour::kBrown);
  console.WriteText("(конец ввода - End) "_cp, false);
  console.SetColour(colour::kBlack);
  StartTable(slot);

  Text key;
  for (;;) {
    // Tested before the slot advances, so no fifth block is opened; the mark goes on row 19, under
    // the last point.
    if (slot.Counter == kMaxPoints) {
      WriteEndMark(console, slot, " Достаточно      "_cp, colour::kWhite, colour::kMagenta);
      work.PointCount = kMaxPoints;
      break;
    }
    NextPointSlot(console, slot);
    work.PointTable(slot.Counter, 1) = EditNumberField(console, key);
    if (key == kEndKey) {
      // End in an X cell drops the point just begun, so End at the first cell gives a count of 0.
      // End in a Y cell keeps the point.
      work.PointCount = static_cast<float>(slot.Counter - 1);
      WriteEndMark(console, slot, " Ввод закончен   "_cp, colour::kBlack, colour::kGreen);
      break;
    }
    console.Locate(slot.Row, slot.YColumn);
    work.PointTable(slot.Counter, 2) = EditNumberField(console, key);
    // Advanced before the End test so that the mark falls below the finished point instead of over
    // it.
    ++slot.Row;
    if (key == kEndKey) {
      work.PointCount = static_cast<float>(slot.Counter);
      WriteEndMark(console, slot, " Ввод закончен   "_cp, colour::kBlack, colour::kGreen);
      break;
    }
  }

  console.Locate(22, 18);
  console.SetColour(colour::kWhite, colour::kGreen);
  console.WriteText("  Будем корректировать данные (Y/N) ?  "_cp, false);
  return console.WaitKey();
}

void RedrawPointTable(Console& console, const ApproximationWorkspace& work,
                      ApproximationRunData& run) {
  PointSlot& slot = run.Slot;
  StartTable(slot);
  const long count = RoundToWhole(work.PointCount);
  for (long k = 1; k <= count; ++k) {
    NextPointSlot(console, slot);
    WriteNumber(console, work.PointTable(k, 1), true);
    console.Locate(slot.Row, slot.YColumn);
    WriteNumber(console, work.PointTable(k, 2), true);
    ++slot.Row;
  }
  // An empty table leaves the slot where its first point would go, as an entry ended at the
  // first X cell does: the options dialogue blanks it there, and never off the screen.
  if (count <= 0) {
    slot.Row = kFirstPointRow;
    slot.XColumn = kFirstXColumn;
    slot.YColumn = slot.XColumn + kYCellOffset;
  }
}

}  // namespace slau
