#pragma once

namespace slau {

struct Program;

// The approximation program of main-menu item 2.
void RunApproximation(Program& program);

}  // namespace slau
