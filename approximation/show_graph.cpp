#include "approximation/show_graph.h"

#include "shell/program.h"

namespace slau {

// The graphics screen is not built yet: the graph returns at once.
void ShowGraph(Program&) {}

}  // namespace slau
