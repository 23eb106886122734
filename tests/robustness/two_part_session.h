#pragma once
// Whole sessions on the headless console that change the working directory halfway: the first
// keys run, then a callback sees the display the program is waiting on (and may change files),
// then the second keys run.

#include <functional>
#include <string>
#include <string_view>

#include "console/display.h"
#include "tests/support/session.h"

namespace slau::testing {

// From the main menu to the first graph of (0, 0) and (10, 100) fitted by a straight line,
// waiting at its closing prompt.
inline constexpr std::string_view kToFirstGraph =
    "{Down}{Enter}0{Enter}0{Enter}10{Enter}100{End}n1{Enter}ynyay{Left}{Enter}";
// From the closing prompt of a graph back to the results menu and to the next graph, answering
// its question with "previous".
inline constexpr std::string_view kToPreviousGraph = "x{Left}{Enter}p";

using BetweenParts = std::function<void(const Display& waiting_on)>;

SessionResult RunSessionInTwoParts(std::string_view first_keys, const BetweenParts& between,
                                   std::string_view second_keys);

// The text of every row, in text mode from the cells and in graphics mode as the 8x8 cells show
// it, one line per row.
std::string ScreenText(const Display& display);
bool ScreenShows(const Display& display, std::string_view utf8);

}  // namespace slau::testing
