#pragma once

namespace slau {

struct Program;

// Solves the system of order SystemOrder held in the equation workspace, in place, and leaves
// the roots in RootVector 1..N. Shows the roots unless the approximation (menu item 2) called;
// shows the no-solution message to every caller, and then RootVector is left as it was.
// Never waits for a key.
void SolveSystem(Program& program);

}  // namespace slau
