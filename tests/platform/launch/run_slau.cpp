/*
 * Wraps a command in a shell script that fixes the language and defines the program variables,
 * runs it, then reads the two capture files back.
 */
#include "tests/platform/launch/run_slau.h"

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

namespace slau::testing {

// A file that cannot be opened reads as an empty string, not as an error.
std::string FileText(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// The newline before the closing brace lets a command end in a here-document, whose end marker
// must stand alone on its line.
RunResult RunShell(const std::string& command) {
  // The messages in English whatever the caller's language; a command may name its own.
  const std::string script = "export LC_ALL=C.UTF-8; unset LANGUAGE; SLAU='" SLAU_BINARY
                             "'; CRASHING='" SLAU_CRASHING_BINARY "'; { " +
                             command + "\n} >out.txt 2>err.txt";
  const int result = std::system(script.c_str());
  RunResult run;
  if (WIFEXITED(result)) run.status = WEXITSTATUS(result);
  // Applies when the shell process itself dies, as after exec in the command: SIGABRT, 6, gives
  // 134.
  if (WIFSIGNALED(result)) run.status = 128 + WTERMSIG(result);
  run.out = FileText("out.txt");
  run.err = FileText("err.txt");
  return run;
}

}  // namespace slau::testing
