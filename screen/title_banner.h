#pragma once
// The title banner drawn at every return to the main menu, and the farewell screen.

#include <string_view>

namespace slau {

class Console;

// Text mode, a cleared cyan screen and the banner on rows 1..8, the title inside its frame.
// Leaves the colour at 15 on 3 and the cursor at row 7, column 1.
void ShowTitleBanner(Console& console, std::string_view title);

// The banner, a green panel of parting words and a prompt on row 25; returns after one key.
void ShowFarewell(Console& console, std::string_view title);

}  // namespace slau
