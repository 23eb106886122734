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

TEST(HandOverTest, FailuresEndInTheFatalReportWithStatus1) {
  struct Case {
    const char* setup;  // what NMG.EXE is
    const char* message;
  };
  const Case cases[] = {
      {"missing", "File not found"},
      {"not executable", "Path/File access error"},
      {"directory", "Path/File access error"},
  };
  for (const Case& c : cases) {
    testing::TemporaryDirectory directory;
    if (std::string(c.setup) == "not executable") WriteScript("NMG.EXE", "#!/bin/sh\n", 0644);
    if (std::string(c.setup) == "directory") mkdir("NMG.EXE", 0755);
    EXPECT_EQ(RunSlau("--headless --keys '{Up}{Enter}xy'"), 1) << c.setup;
    std::ifstream dump("dump.txt");
    const std::string text((std::istreambuf_iterator<char>(dump)), {});
    EXPECT_NE(text.find(c.message), std::string::npos) << c.setup << "\n" << text;
  }
}

TEST(CommandLineTest, BadOptionsAndNotationStopWithStatus2) {
  testing::TemporaryDirectory directory;
  EXPECT_EQ(RunSlau("--bogus"), 2);
  EXPECT_EQ(RunSlau("--headless --keys '{Nope}'"), 2);
  EXPECT_EQ(RunSlau("--headless --keys-file missing.txt"), 2);
  EXPECT_EQ(RunSlau("--dump x.txt"), 2);
  EXPECT_EQ(RunSlau("--help"), 0);
}

TEST(CommandLineTest, HeadlessDumpAndRecording) {
  testing::TemporaryDirectory directory;
  std::ofstream("keys.txt") << "{Down}\n{Down}{Up}";
  ASSERT_EQ(RunSlau("--headless --keys-file keys.txt --keys Я --record rec.txt --dump d.txt"), 0);
  std::ifstream dump("d.txt");
  std::string header, row;
  std::getline(dump, header);
  EXPECT_EQ(header, "mode=text cursor=17,1 shown=0 window=1,24");
  int lines = 1;
  while (std::getline(dump, row)) ++lines;
  EXPECT_EQ(lines, 51);
  std::ifstream record("rec.txt");
  const std::string recorded((std::istreambuf_iterator<char>(record)), {});
  EXPECT_EQ(recorded, "{Down}{Down}{Up}Я");
}

}  // namespace
}  // namespace slau
