/*
 * Draws the header, prompt, cleared row and Y/N question shared by the steps of the approximation
 * screen. DrawApproxHeader also fills the coefficient captions in the run data, so it must run
 * before a fit's results are shown. ConfirmAnswer clears its row through BlankRow and judges the
 * key through IsKey.
 */
#include "approximation/approximation_screen.h"

#include "console/text/colours.h"
#include "console/text/cp866.h"

namespace slau {

void DrawApproxHeader(Console& console, ApproximationRunData& run) {
  console.SetColour(colour::kRed, colour::kCyan);
  console.ClearScreen();
  console.SetColour(colour::kRed, colour::kLightGrey);
  console.Locate(1, 1);
  console.WriteText(Blanks(80), false);
  console.Locate(1, 26);
  console.WriteText("АПРОКСИМАЦИЯ ДАННЫХ  "_cp, false);
  console.SetColour(colour::kBlue);
  console.WriteText("Yэ(Xэ)"_cp, true);
  // The three texts fill row 2 exactly.
  console.SetColour(colour::kRed);
  console.WriteText(" СТЕПЕННЫМ МНОГОЧЛЕНОМ "_cp, false);
  console.SetColour(colour::kBlue);
  console.WriteText("Y = Ao + A1*X + A2*X*X +... "_cp, false);
  console.SetColour(colour::kRed);
  console.WriteText("МЕТОДОМ НАИМЕНЬШИХ КВАДРАТОВ "_cp, false);
  console.SetColour(colour::kBlue, colour::kCyan);

  run.CoefficientLabels(0) = "Ao =";
  // k is added to the character '0', which gives a proper digit only up to 9; k = 3 makes "A3 =".
  for (int k = 1; k <= 5; ++k) {
    Text label = CharText('A');
    label += CharText('0' + k);
    label += " =";
    run.CoefficientLabels(k) = label;
  }
}

void ShowInputPrompt(Console& console, const ApproximationRunData& run) {
  console.SetColour(colour::kBlinkingMagenta, colour::kCyan);
  console.WriteText(run.ApproximationTexts(kInputPromptText), false);
}

void BlankRow(Console& console, int row) {
  console.SetColour(colour::kBlue, colour::kCyan);
  console.Locate(row, 1);
  console.WriteBlanks(79);
}

bool ConfirmAnswer(Console& console) {
  BlankRow(console, 22);
  console.Locate(22, 20);
  console.SetColour(colour::kWhite, colour::kGreen);
  console.WriteText("  Правильно (Y/N) ?  "_cp, false);
  const Text key = console.WaitKey();
  console.SetColour(colour::kBlue, colour::kCyan);
  // Any key but N or n counts as yes, not just Y.
  return !IsKey(key, 'N', 'n');
}

bool IsKey(const Text& key, char upper, char lower) {
  // The size test comes first, so key[0] is not read from an empty text and longer key texts never
  // match.
  return key.size() == 1 && (key[0] == upper || key[0] == lower);
}

}  // namespace slau
