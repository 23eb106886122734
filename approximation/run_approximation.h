#pragma once

#include "approximation/approximation_workspace.h"
#include "linear/equation_workspace.h"
#include "screen/graph_picture.h"

namespace slau {

class Console;

// The approximation program of main-menu item 2: its points and options in work, its systems
// solved through the equation workspace, its graphs kept in the saved pictures.
void RunApproximation(Console& console, ApproximationWorkspace& work, EquationWorkspace& equations,
                      SavedPictures& pictures);

}  // namespace slau
