#pragma once

namespace slau {

struct Program;

// Runs the program from its start until the process ends; writes the fatal error report when a
// runtime error ends it, closes the platform down and gives the exit status.
int RunProgram(Program& program);

}  // namespace slau
