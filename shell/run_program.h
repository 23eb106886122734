#pragma once

#include <string>

namespace slau {

struct Program;

// Runs the program from its start until the process ends; writes the fatal error report when a
// runtime error ends it, closes the platform down and gives the exit status: 1 once the report
// was shown, however its wait for a key ended. When given, fatal_report receives the report's
// line (code page 866), empty when there was none.
int RunProgram(Program& program, std::string* fatal_report = nullptr);

}  // namespace slau
