#pragma once

namespace slau {

struct Program;

// The graph of the points and the fitted polynomial on the graphics screen. The first graph of
// a run of the approximation program is new; a later one asks whether to draw a new graph or to
// draw over the previous picture. Every graph saves its picture, waits for a key and returns in
// text mode; the caller redraws its screen.
void ShowGraph(Program& program);

}  // namespace slau
