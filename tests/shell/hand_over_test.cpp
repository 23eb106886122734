// The hand-over to the follow-on program, run as a separate process: a successful exec replaces
// the program, so it cannot run inside the test.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "tests/support/temporary_directory.h"

namespace slau {
namespace {

int RunSlau(const std::string& arguments) {
  const std::string command = std::string(SLAU_BINARY) + " " + arguments + " >dump.txt 2>err.txt";
  const int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void WriteScript(const char* name, const char* text, mode_t mode) {
  std::ofstream(name) << text;
  chmod(name, mode);
}

TEST(HandOverTest, ExitStatusOfTheFollowOnProgramComesBack) {
  testing::TemporaryDirectory directory;
  WriteScript("NMG.EXE", "#!/bin/sh\necho handed over >handed.txt\nexit 7\n", 0755);
  EXPECT_EQ(RunSlau("--headless --keys '{Up}{Enter}x'"), 7);
  std::ifstream handed("handed.txt");
  std::string line;
  std::getline(handed, line);
  EXPECT_EQ(line, "handed over");
}

int Count(const std::string& text, const std::string& part) {
  int count = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
    ++count;
  }
  return count;
}

// Whether NMG.EXE is missing, refused, or there but impossible to start (found only when the
// hand-over is tried), the run ends in the report with status 1: one dump, of the report, and
// the report's line on standard error once the console is closed.
TEST(HandOverTest, FailuresEndInTheFatalReportWithStatus1) {
  struct Case {
    const char* setup;  // what NMG.EXE is
    const char* message;
  };
  const Case cases[] = {
      {"missing", "File not found"},
      {"not executable", "Path/File access error"},
      {"directory", "Path/File access error"},
      {"empty", "Path/File access error"},
      {"missing interpreter", "Path/File access error"},
  };
  for (const Case& c : cases) {
    testing::TemporaryDirectory directory;
    const std::string setup = c.setup;
    if (setup == "not executable") WriteScript("NMG.EXE", "#!/bin/sh\n", 0644);
    if (setup == "directory") mkdir("NMG.EXE", 0755);
    if (setup == "empty") WriteScript("NMG.EXE", "", 0755);
    if (setup == "missing interpreter") WriteScript("NMG.EXE", "#!/nowhere/sh\nexit 0\n", 0755);
    // The keys run out at the report, or one more key ends it: the same end either way.
    for (const char* keys : {"{Up}{Enter}x", "{Up}{Enter}xy"}) {
      EXPECT_EQ(RunSlau(std::string("--headless --keys '") + keys + "'"), 1) << c.setup;
      std::ifstream dump("dump.txt");
      const std::string text((std::istreambuf_iterator<char>(dump)), {});
      EXPECT_EQ(Count(text, "mode=text"), 1) << c.setup << "\n" << text;
      EXPECT_EQ(Count(text, "Hit any key to return to system"), 1) << c.setup << "\n" << text;
      EXPECT_NE(text.find(c.message), std::string::npos) << c.setup << "\n" << text;
      std::ifstream error("err.txt");
      const std::string said((std::istreambuf_iterator<char>(error)), {});
      EXPECT_EQ(said, "slau: " + std::string(c.message) + " in RunProgramFile\n") << c.setup;
    }
  }
}

}  // namespace
}  // namespace slau
