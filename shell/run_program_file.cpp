/*
 * Completes a program's file name, has the console's platform start it, and turns each failure
 * code into a runtime error.
 */
#include "shell/run_program_file.h"

#include <string>

#include "console/runtime_error.h"
#include "console/text/console.h"

namespace slau {

void RunProgramFile(Console& console, std::string_view name) {
  std::string path(name);
  const std::size_t last_slash = path.rfind('/');
  const std::size_t dot = path.rfind('.');
  // A dot before the last slash belongs to a directory, so "a.b/PROG" still becomes
  // "a.b/PROG.EXE", while "PROG.COM" stays as it is.
  if (dot == std::string::npos || (last_slash != std::string::npos && dot < last_slash)) {
    path += ".EXE";
  }
  console.Present();
  switch (console.platform().RunProgramFile(path)) {
    case FileError::kOk:
      return;
    case FileError::kNotFound:
      FatalError("File not found", "RunProgramFile");
    case FileError::kTooManyFiles:
      FatalError("Too many files", "RunProgramFile");
    case FileError::kBadName:
      FatalError("Bad file name", "RunProgramFile");
    case FileError::kAccessDenied:
    case FileError::kDiskFull:
      FatalError("Path/File access error", "RunProgramFile");
  }
}

}  // namespace slau
