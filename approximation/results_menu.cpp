/*
 * Redraws the three items before each key, the highlighted one in white, and loops until Enter
 * returns its number.
 */
#include "approximation/results_menu.h"

#include "console/text/colours.h"
#include "console/text/keys.h"

namespace slau {

int ResultsMenu(Console& console, const ApproximationRunData& run) {
  int highlighted = kCorrectionItem;
  for (;;) {
    for (int item = 1; item <= 3; ++item) {
      console.SetColour(item == highlighted ? colour::kWhite : colour::kMagenta, colour::kGreen);
      console.Locate(23, 12 * item + 10);
      console.WriteText(run.ApproximationTexts(item + kFirstMenuItemText - 1), true);
    }
    const Text key = console.WaitKey();
    if (key == kRightKey) {
      highlighted = highlighted % 3 + 1;
    } else if (key == kLeftKey) {
      // Steps back round the items: 1 gives 2 % 3 + 1 = 3, and 3 gives 4 % 3 + 1 = 2.
      highlighted = (highlighted + 1) % 3 + 1;
    } else if (key == kEnterKey) {
      return highlighted;
    }
  }
}

}  // namespace slau
