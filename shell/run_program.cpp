#include "shell/run_program.h"

#include "console/runtime_error.h"
#include "shell/program.h"

namespace slau {

int RunProgram(Program& program) {
  int status = 0;
  try {
    try {
      RunMainProgram(program);
    } catch (const RuntimeError& error) {
      ReportFatalError(program.console, error);
    }
  } catch (const ProcessEnd& end) {
    status = end.status;
  }
  program.console.Present();
  program.console.platform().Close();
  return status;
}

}  // namespace slau
