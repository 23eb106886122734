#include "approximation/run_approximation.h"

#include "shell/program.h"

namespace slau {

void RunApproximation(Program&) {}

}  // namespace slau
