/*
 * Asks for the polynomial order, the A0 choice and the deviation kind on row 4, with prompts on
 * row 3 and refusals on row 22. An answer goes into the workspace before it is confirmed, so a
 * rejected one is overwritten on the next pass. Order and A0 together fix the number of
 * coefficients; that number is checked after both, and a failure asks both again. The deviation
 * question comes last and can also be asked alone after a refused fit.
 */
#include "approximation/options_dialogue.h"

#include "approximation/approximation_screen.h"
#include "console/fields/edited_number_field.h"
#include "console/numbers/write_number.h"
#include "console/text/colours.h"
#include "console/text/console.h"
#include "console/text/cp866.h"

namespace slau {
namespace {

// Order 5 with a constant term gives six coefficients, as many as the run data has labels for.
constexpr float kHighestOrder = 5;

// Restores blue on cyan after the red message, because the questions that follow set only a
// foreground. The message itself stays on the row; AskA0 blanks it at the start of its pass.
void ShowRefusal(Console& console, std::string_view message) {
  console.Locate(22, 10);
  console.SetColour(colour::kWhite, colour::kRed);
  console.WriteText(message, true);
  console.SetColour(colour::kBlue, colour::kCyan);
  console.platform().AnswersRefused(message);
}

// Reads the order until it is confirmed and not above 5.
void AskOrder(Console& console, ApproximationWorkspace& work, const ApproximationRunData& run) {
  for (;;) {
    console.SetColour(colour::kBlack);
    console.Locate(4, 4);
    console.WriteText(run.ApproximationTexts(kOrderCaptionText), false);
    Text key;
    const float order = EditNumberField(console, key);
    console.WriteText(";", true);
    work.PolynomialOrder = order;
    if (!ConfirmAnswer(console)) continue;
    // The typed value is compared unrounded, so 5.4 is refused although it is nearest to 5. A
    // negative order passes here and CoefficientCount later takes it as 0.
    if (work.PolynomialOrder > kHighestOrder) {
      ShowRefusal(console, "  Не надо использовать порядок многочлена больше 5-го !  "_cp);
      continue;
    }
    return;
  }
}

void AskA0(Console& console, ApproximationWorkspace& work, const ApproximationRunData& run) {
  do {
    BlankRow(console, 22);
    BlankRow(console, 3);
    console.Locate(3, 32);
    ShowInputPrompt(console, run);
    console.Locate(4, 30);
    console.SetColour(colour::kBlack);
    console.WriteText(run.ApproximationTexts(kA0CaptionText), false);
    console.SetColour(colour::kBrown);
    console.WriteText("= 0 (Y/N) ?      ", false);
    const Text key = console.WaitKey();
    // Column 35 is where the question began, after the five-character caption at column 30; the
    // padded answer covers its visible text.
    console.Locate(4, 35);
    console.SetColour(colour::kBlue);
    // Keys other than Y count as no.
    if (IsKey(key, 'Y', 'y')) {
      work.A0Zero = 1;
      console.WriteText("= 0;       ", true);
    } else {
      work.A0Zero = 0;
      console.WriteText("<> 0;      ", true);
    }
  } while (!ConfirmAnswer(console));
}

// The number of coefficients as the answers were typed: an order that is not whole counts
// with its fraction here.
bool TooManyCoefficients(const ApproximationWorkspace& work) {
  // Equality is accepted: order 2 with a free A0 needs 3 points, and with A0 zero 2 points are
  // enough. Order 2.4 with a free A0 and 3 points gives 3.4 > 3 and is refused.
  return static_cast<double>(work.PolynomialOrder) + 1 - work.A0Zero > work.PointCount;
}

void AskDeviationKind(Console& console, ApproximationWorkspace& work,
                      const ApproximationRunData& run, bool keep_message) {
  do {
    if (!keep_message) BlankRow(console, 22);
    // The kept message survives only the first pass; a repeated question blanks row 22.
    keep_message = false;
    BlankRow(console, 3);
    console.Locate(3, 43);
    ShowInputPrompt(console, run);
    console.Locate(4, 43);
    console.SetColour(colour::kBlack);
    console.WriteText(run.ApproximationTexts(kDeviationCaptionText), false);
    console.SetColour(colour::kBrown);
    console.WriteText("отн. или абс. (O/A) ?"_cp, false);
    const Text key = console.WaitKey();
    console.Locate(4, 56);
    console.SetColour(colour::kBlue);
    if (IsKey(key, 'A', 'a')) {
      work.DeviationKind = CharText('A');
      console.WriteText("абсолютное.           "_cp, true);
    } else {
      // Keys other than A choose relative deviations, the kind FitPolynomial recognises by "O".
      work.DeviationKind = CharText('O');
      console.WriteText("относительное.         "_cp, true);
    }
  } while (!ConfirmAnswer(console));
  BlankRow(console, 22);
  BlankRow(console, 3);
}

}  // namespace

void AskOptions(Console& console, ApproximationWorkspace& work, const ApproximationRunData& run) {
  BlankRow(console, 4);
  BlankRow(console, 22);
  // Wipes the 17-column end mark that EnterPoints printed at the slot, so the slot must still be
  // where the entry or the last redraw left it.
  console.Locate(run.Slot.Row, run.Slot.XColumn);
  console.WriteText(Blanks(17), true);
  console.Locate(3, 5);
  ShowInputPrompt(console, run);

  for (;;) {
    AskOrder(console, work, run);
    AskA0(console, work, run);
    if (!TooManyCoefficients(work)) break;
    ShowRefusal(console, "  Коэффициентов в многочлене больше числа данных ?  "_cp);
  }
  AskDeviationKind(console, work, run, false);
}

void AskDeviationKindAgain(Console& console, ApproximationWorkspace& work,
                           const ApproximationRunData& run) {
  // Order and A0 stand, and the coefficient check does not depend on the deviation kind, so
  // neither is repeated.
  AskDeviationKind(console, work, run, true);
}

// Uses the columns of the three questions, 4, 30 and 43, but takes the values from the workspace
// and waits for no key.
void ShowOptionsLine(Console& console, const ApproximationWorkspace& work,
                     const ApproximationRunData& run) {
  console.SetColour(colour::kBlack);
  console.Locate(4, 4);
  console.WriteText(run.ApproximationTexts(kOrderCaptionText), false);
  console.SetColour(colour::kBlue);
  WriteNumber(console, work.PolynomialOrder, false);
  console.WriteText(";", true);
  console.SetColour(colour::kBlack);
  console.Locate(4, 30);
  console.WriteText(run.ApproximationTexts(kA0CaptionText), false);
  console.SetColour(colour::kBlue);
  console.WriteText(work.A0Zero == 1 ? "= 0; " : "<> 0;", false);
  console.SetColour(colour::kBlack);
  console.Locate(4, 43);
  console.WriteText(run.ApproximationTexts(kDeviationCaptionText), false);
  console.SetColour(colour::kBlue);
  console.WriteText(work.DeviationKind == "A" ? "абсолютное."_cp : "относительное."_cp, false);
}

}  // namespace slau
