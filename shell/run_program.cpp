#include "shell/run_program.h"

#include "console/runtime_error.h"
#include "shell/program.h"

namespace slau {

int RunProgram(Program& program, std::string* fatal_report) {
  constexpr int kAfterTheReport = 1;
  int status = 0;
  try {
    try {
      RunMainProgram(program);
    } catch (const RuntimeError& error) {
      if (fatal_report) *fatal_report = error.message + " in " + error.where;
      try {
        ReportFatalError(program.console, error);
      } catch (const ProcessEnd&) {
        // Its key, or keys that ran out, or a closed window: the report ended the run.
      }
      status = kAfterTheReport;
    }
  } catch (const ProcessEnd& end) {
    status = end.status;
  }
  program.console.Present();
  program.console.platform().Close();
  return status;
}

}  // namespace slau
