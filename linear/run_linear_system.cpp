#include "linear/run_linear_system.h"

#include "shell/program.h"

namespace slau {

void RunLinearSystem(Program&) {}

}  // namespace slau
