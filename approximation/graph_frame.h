#pragma once
// The scale of the graph: the graph frame values that map data to the plot box, set by every
// new graph and kept for graphs drawn over the previous picture.

#include "approximation/approximation_workspace.h"

namespace slau {

// The plot box on the graphics screen, edges included, in pixels.
struct PlotBox {
  int left, top, right, bottom;
  constexpr int Width() const { return right - left; }
  constexpr int Height() const { return bottom - top; }
};
inline constexpr PlotBox kPlotBox{100, 12, 550, 172};

// The edges of the plot box that only a new graph writes on the screen.
struct FrameEdges {
  float XRight = 0;
  float YTop = 0;
};

// Sets XSpan, XWidth, YHeight, XLeft and YBottom from the plot ranges: 5 % of the points'
// extent on each side. An axis with no extent (all values equal) is given an extent of 1
// centred on that value, so nothing divides by zero and the points lie mid-box on that axis;
// XSpan itself stays 0, so the curve stays at that one X.
FrameEdges SetGraphFrame(ApproximationWorkspace& work);

struct ScreenPosition {
  float px = 0;
  float py = 0;
};

// Where the data point (x, y) lies on the screen, on the scale of the graph frame values.
ScreenPosition MapToScreen(const ApproximationWorkspace& work, float x, float y);

}  // namespace slau
