#pragma once

namespace slau {

struct Program;

// The linear-system program of main-menu item 1.
void RunLinearSystem(Program& program);

}  // namespace slau
