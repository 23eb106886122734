#pragma once
// The frame of the approximation screen: the header and the small pieces every step draws with.

#include "approximation/run_data.h"
#include "console/text/console.h"

namespace slau {

// Clears the screen to cyan, draws the two header rows on light grey, leaves blue on cyan and
// rebuilds the coefficient captions.
void DrawApproxHeader(Console& console, ApproximationRunData& run);
// "Вводите:" at the cursor, blinking magenta on cyan.
void ShowInputPrompt(Console& console, const ApproximationRunData& run);
// Blue on cyan, 79 blanks over the row from column 1 (column 80 is left alone).
void BlankRow(Console& console, int row);
// Asks "Правильно (Y/N) ?" on row 22; false only for N or n.
bool ConfirmAnswer(Console& console);

// True when the key is the one-character text of either letter.
bool IsKey(const Text& key, char upper, char lower);

}  // namespace slau
