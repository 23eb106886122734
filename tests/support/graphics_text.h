#pragma once
// Reads the graphics screen back for assertions: the text that its 8x8 cells show, recognised
// from the pixels alone, and simple pixel counts.

#include <string>

#include "console/display.h"

namespace slau::testing {

// The glyphs that the cells of a row show from column on, as UTF-8: a cell whose pixels are
// exactly one glyph in one colour over colour 0 reads as that glyph (all 0 reads as a blank);
// any other cell reads as '?'.
std::string GraphicsRowText(const Display& display, int row, int column, int length);
// The one colour other than 0 in a text cell, 0 when there is none, -1 when there are several.
int GraphicsCellColour(const Display& display, int row, int column);
// How many pixels of the rectangle (bounds included) hold the colour.
int CountPixels(const Display& display, int colour, int x1 = 0, int y1 = 0,
                int x2 = kGraphicsWidth - 1, int y2 = kGraphicsHeight - 1);

}  // namespace slau::testing
