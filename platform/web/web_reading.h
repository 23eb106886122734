#pragma once
// The display as a screen reader takes it: each row as Unicode text for the page's text copy of
// the screen, a short text of what a key changed for the page to announce, and the figures of a
// graph for its text alternative.

#include <optional>
#include <string>

#include "console/display.h"

namespace slau {

// Row 1..25 in UTF-8, every glyph as the screen shows it, without the blanks at its end.
std::string MirrorRow(const Display& display, int row);

// What changed from one presented display to the next, in UTF-8, for a polite announcement:
// the newly highlighted item when only colours moved, the number being typed when only the cells
// at the cursor changed, otherwise the changed parts of the rows as words (frames and blocks left
// out). Empty when nothing changed that can be said.
std::string Announcement(const Display& before, const Display& after);

// The coefficient row of a fit's results in UTF-8 (captions and values), when the text screen
// shows one.
std::optional<std::string> CoefficientRow(const Display& display);

// The points' range of a graph, worked back from the plotted ranges written at the box's corners
// (the points lie 5 % of their extent inside them). Texts of six significant digits.
struct GraphRange {
  std::string x_from, x_to, y_from, y_to;
};
std::optional<GraphRange> GraphRangeOf(const Display& display);

}  // namespace slau
