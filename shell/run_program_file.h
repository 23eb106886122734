#pragma once

#include <string_view>

namespace slau {

class Console;

// Replaces the process by the program in the named file (".EXE" appended when the name has no
// extension), looked up by that name alone. Raises a runtime error when it cannot be started.
void RunProgramFile(Console& console, std::string_view name);

}  // namespace slau
