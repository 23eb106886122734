#pragma once

namespace slau {

struct Program;

// The graph of the points and the fitted polynomial; returns in text mode and the caller
// redraws its screen.
void ShowGraph(Program& program);

}  // namespace slau
