/*
 * Derives the graph's scale from the plot ranges and maps data points to pixels with it.
 * SetGraphFrame stores the scale in the workspace and MapToScreen only reads it, so a frame must
 * be set first: the widths start at 0 and are divisors.
 */
#include "approximation/graph_frame.h"

#include "console/numbers/single_rounding.h"

namespace slau {
namespace {

constexpr double kBoxWidth = kPlotBox.Width();
constexpr double kBoxHeight = kPlotBox.Height();
constexpr double kBoxLeft = kPlotBox.left;
constexpr double kBoxBottom = kPlotBox.bottom;

// The lowest and highest value that an axis of the box must show, and its extent.
struct AxisRange {
  double low, high, extent;
};

AxisRange RangeOf(float low, float high, float extent) {
  // With all values equal to 3 the axis starts at 2.5 - 0.05 = 2.45 and is 1.1 wide, so 3 maps to
  // 0.55 * 450 / 1.1 + 100 = 325, mid-box.
  if (extent == 0) return {low - 0.5, high + 0.5, 1};
  return {low, high, extent};
}

}  // namespace

FrameEdges SetGraphFrame(ApproximationWorkspace& work) {
  work.XSpan = RoundToSingle(static_cast<double>(work.XMax) - work.XMin);
  const float y_span = RoundToSingle(static_cast<double>(work.YMax) - work.YMin);
  const AxisRange x = RangeOf(work.XMin, work.XMax, work.XSpan);
  const AxisRange y = RangeOf(work.YMin, work.YMax, y_span);
  work.XWidth = RoundToSingle(x.extent * 1.1);
  work.YHeight = RoundToSingle(y.extent * 1.1);
  work.XLeft = RoundToSingle(x.low - x.extent * 0.05);
  work.YBottom = RoundToSingle(y.low - y.extent * 0.05);
  return {RoundToSingle(x.extent * 0.05 + x.high), RoundToSingle(y.extent * 0.05 + y.high)};
}

// Pixel rows count downwards, so y is subtracted from the bottom: YBottom lands on row 172 and
// YBottom + YHeight on row 12.
ScreenPosition MapToScreen(const ApproximationWorkspace& work, float x, float y) {
  return {RoundToSingle((static_cast<double>(x) - work.XLeft) * kBoxWidth / work.XWidth + kBoxLeft),
          RoundToSingle(kBoxBottom -
                        (static_cast<double>(y) - work.YBottom) * kBoxHeight / work.YHeight)};
}

}  // namespace slau
