#pragma once
// Runs the program as a separate process through the shell, in the working directory, and
// hands back what it wrote and how it ended.

#include <string>

namespace slau::testing {

struct RunResult {
  int status = -1;  // the exit status; 128 + the signal when a signal ended it
  std::string out;  // standard output
  std::string err;  // standard error
};

// Runs the shell command, in which $SLAU stands for the program (and $CRASHING for the program
// with a crash on a key); standard output and error are caught unless the command redirects
// them itself.
RunResult RunShell(const std::string& command);

std::string FileText(const std::string& path);

}  // namespace slau::testing
