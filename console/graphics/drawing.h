#pragma once
// The drawing operations of the graphics screen. Coordinates are pixels, given as real numbers
// and rounded to whole pixels (halves to even); whatever falls off the screen is clipped. Each
// operation makes its colour (0..15) the drawing colour. Called while the text screen is shown,
// or with a colour outside 0..15, they are an illegal call.

namespace slau {

class Console;

// The pixel becomes the colour; the point becomes the current point.
void SetPoint(Console& console, double x, double y, long colour);
// A solid line, both ends included; the second end becomes the current point.
void DrawLine(Console& console, double x1, double y1, double x2, double y2, long colour);
// Every pixel of the rectangle, bounds included; the second corner becomes the current point.
void FillBox(Console& console, double x1, double y1, double x2, double y2, long colour);
// The outline of an ellipse with a horizontal radius of r pixels and a vertical one of
// r * 107/256, which looks round on a 4:3 display of the 640x200 screen.
void DrawCircle(Console& console, double x, double y, double r, long colour);

}  // namespace slau
