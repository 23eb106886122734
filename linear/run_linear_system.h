#pragma once

#include "linear/equation_workspace.h"

namespace slau {

class Console;

// The linear-system program of main-menu item 1.
void RunLinearSystem(Console& console, EquationWorkspace& equations);

}  // namespace slau
