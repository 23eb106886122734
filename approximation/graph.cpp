/*
 * Draws the plot box, the points and the polynomial in graphics mode and keeps the picture for a
 * later graph. ShowGraph either sets a new scale through LabelNewGraph or brings back the saved
 * picture, whose scale is still in the workspace. Markers and curve both go through MapToScreen,
 * so the scale must be in place before they are drawn. GraphSaved decides whether the user is
 * asked at all.
 */
#include "approximation/graph.h"

#include <algorithm>

#include "approximation/graph_frame.h"
#include "approximation/polynomial_fit.h"
#include "console/graphics/draw_string.h"
#include "console/graphics/drawing.h"
#include "console/numbers/rounding.h"
#include "console/numbers/single_rounding.h"
#include "console/numbers/write_number.h"
#include "console/text/colours.h"
#include "console/text/console.h"
#include "console/text/cp866.h"
#include "screen/graph_picture.h"

namespace slau {
namespace {

constexpr int kCurveSegments = 100;
constexpr double kMarkerRadius = 3;

// The drawing strings below step along the box's edges: ten ticks, 16 pixels down, 45 across.
static_assert(kPlotBox.Height() == 10 * 16 && kPlotBox.Width() == 10 * 45);

// The light grey plot box with its dark grey edges and ticks, and the two axis letters.
void DrawFrame(Console& console) {
  console.EnterGraphicsMode();
  console.SetColour(colour::kBlue, colour::kCyan);
  FillBox(console, kPlotBox.left, kPlotBox.top, kPlotBox.right, kPlotBox.bottom,
          colour::kLightGrey);
  // Sets the position from which the drawing strings start, the top left corner of the box.
  SetPoint(console, kPlotBox.left, kPlotBox.top, colour::kDarkGrey);
  // The N prefix returns to the starting point after the stroke, so a tick does not move the
  // position off the edge.
  RunDrawString(console, "NL5");
  for (int tick = 0; tick < 10; ++tick) {
    RunDrawString(console, "D16");
    RunDrawString(console, " NL5");
  }
  RunDrawString(console, "ND3");
  for (int tick = 0; tick < 10; ++tick) {
    RunDrawString(console, "R45");
    RunDrawString(console, "ND3");
  }
  // From the bottom right corner, 10 * 16 pixels up and 10 * 45 left close the box at its starting
  // corner.
  RunDrawString(console, "U160 L450");
  console.SetColour(colour::kRed);
  console.Locate(7, 9);
  console.WriteText("Y", true);
  console.Locate(23, 43);
  console.WriteText("X", true);
}

// True for the previous picture ("P"), false for a new graph ("N"); other keys are ignored.
bool AskForThePreviousPicture(Console& console) {
  console.Locate(5, 22);
  console.SetColour(colour::kBrown);
  console.WriteText(" График - "_cp, false);
  console.SetColour(colour::kBlue);
  console.WriteText("новый или предыдущий (N/P) ? "_cp, true);
  for (;;) {
    const Text key = console.WaitKey();
    if (key == "P" || key == "p") return true;
    if (key == "N" || key == "n") {
      // Wipes the question out of the plot box before the new graph is drawn there. The other
      // answer needs no wipe, as ShowGraph then clears the screen.
      FillBox(console, 120, 28, 530, 45, colour::kLightGrey);
      return false;
    }
  }
}

// The new scale, and the plotted ranges at the box's corners in the current foreground colour.
void LabelNewGraph(Console& console, ApproximationWorkspace& work) {
  // Comes first because it sets the XLeft and YBottom that are written below.
  const FrameEdges edges = SetGraphFrame(work);
  const Text dots(11, '.');
  console.Locate(2, 2);
  console.WriteText(dots, true);
  console.Locate(22, 2);
  console.WriteText(dots, true);
  // The numbers go over the start of the dots, and the dots left uncovered lead on towards the
  // box.
  console.Locate(2, 1);
  WriteNumber(console, edges.YTop, true);
  console.Locate(22, 1);
  WriteNumber(console, work.YBottom, true);
  console.Locate(23, 12);
  WriteNumber(console, work.XLeft, true);
  console.Locate(23, 67);
  WriteNumber(console, edges.XRight, true);
}

void DrawMarkers(Console& console, const ApproximationWorkspace& work) {
  // Keeps the row index within the points the table is meant to hold, whatever PointCount says.
  const long count = std::clamp(RoundToWhole(work.PointCount), 0L, static_cast<long>(kMaxPoints));
  for (long i = 1; i <= count; ++i) {
    const ScreenPosition at = MapToScreen(work, work.PointTable(i, 1), work.PointTable(i, 2));
    DrawCircle(console, at.px, at.py, kMarkerRadius, colour::kRed);
  }
}

// The workspace can't be const here, since FittedValue uses its TermVector as scratch.
ScreenPosition CurvePoint(ApproximationWorkspace& work, const EquationRoots& roots, float x) {
  return MapToScreen(work, x, FittedValue(work, roots, x));
}

// The polynomial as 100 segments from XMin, one hundredth of XSpan apart.
void DrawCurve(Console& console, ApproximationWorkspace& work, const EquationRoots& roots,
               int line_colour) {
  // XSpan is the extent of the points without the margins, so the curve of a new graph ends at
  // about XMax, not at the box edge. A span of 10 gives steps of 0.1.
  const float step = RoundToSingle(static_cast<double>(work.XSpan) / kCurveSegments);
  ScreenPosition previous = CurvePoint(work, roots, work.XMin);
  for (int k = 1; k <= kCurveSegments; ++k) {
    // Computed from k each time rather than by adding step to the last x, so rounding errors do
    // not pile up along the curve.
    const float x = RoundToSingle(static_cast<double>(step) * k + work.XMin);
    const ScreenPosition next = CurvePoint(work, roots, x);
    DrawLine(console, previous.px, previous.py, next.px, next.py, line_colour);
    previous = next;
  }
}

}  // namespace

void ShowGraph(Console& console, ApproximationWorkspace& work, const EquationRoots& roots,
               SavedPictures& pictures) {
  DrawFrame(console);
  // The first graph skips the question, because the right side is not evaluated while GraphSaved
  // is 0.
  const bool previous = work.GraphSaved != 0 && AskForThePreviousPicture(console);
  int curve_colour = colour::kDarkGrey;
  if (previous) {
    // Removes the fresh frame and the question; the saved picture brings its own frame and labels.
    console.ClearScreen();
    GraphPicture(console, pictures, GraphPictureMode::kShowSaved);
    curve_colour = colour::kBlue;
  } else {
    LabelNewGraph(console, work);
  }
  DrawMarkers(console, work);
  DrawCurve(console, work, roots, curve_colour);
  DrawMarkers(console, work);  // again, so that the points lie over the curve

  work.GraphSaved = 1;
  // Saved before the key prompt is written, so the prompt is not part of the picture. A graph
  // drawn over the previous one is saved together with it, so curves can accumulate.
  GraphPicture(console, pictures, GraphPictureMode::kSave);
  console.SetColour(colour::kBrown);
  console.Locate(24, 50);
  console.WriteText("Press any key to continiue...", false);
  console.WaitKey();
  console.EnterTextMode();
}

}  // namespace slau
