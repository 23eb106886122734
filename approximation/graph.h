#pragma once

#include "approximation/approximation_workspace.h"
#include "linear/equation_workspace.h"
#include "screen/graph_picture.h"

namespace slau {

class Console;

// The graph of the points and the polynomial of the last fit (its coefficients in roots) on the
// graphics screen. The first graph of a run of the approximation program is new; a later one
// asks whether to draw a new graph or to draw over the previous picture. Every graph saves its
// picture, waits for a key and returns in text mode; the caller redraws its screen.
void ShowGraph(Console& console, ApproximationWorkspace& work, const EquationRoots& roots,
               SavedPictures& pictures);

}  // namespace slau
