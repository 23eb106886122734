// The hand-over on Windows: NMG.EXE of the current folder is started, waited for, and its status
// is the program's; without it the fatal report stays.

#include <gtest/gtest.h>
#include <windows.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/platform/windows/run_program.h"
#include "tests/support/temporary_directory.h"

namespace slau {
namespace {

// Runs slau.exe in the current folder with the arguments; its exit status.
DWORD RunSlau(const std::wstring& arguments) {
  return RunWindowsProgram(std::filesystem::path(SLAU_BINARY).wstring(), arguments);
}

const std::wstring kLeave = L"--headless --keys {Up}{Enter}x --dump dump.txt";

TEST(WindowsHandOverTest, TheFollowOnProgramRunsToItsEndAndItsStatusComesBack) {
  testing::TemporaryDirectory directory;
  std::filesystem::copy_file(SLAU_FOLLOW_ON_PROGRAM, "NMG.EXE");
  EXPECT_EQ(RunSlau(kLeave), 7u);
  std::ifstream handed("handed.txt");
  std::string line;
  std::getline(handed, line);
  EXPECT_EQ(line, "handed over");
}

TEST(WindowsHandOverTest, WithoutTheProgramInTheCurrentFolderTheFatalReportStays) {
  testing::TemporaryDirectory directory;
  std::filesystem::create_directory("elsewhere");
  std::filesystem::copy_file(SLAU_FOLLOW_ON_PROGRAM, "elsewhere/NMG.EXE");
  EXPECT_EQ(RunSlau(kLeave), 1u);
  std::filesystem::create_directory("NMG.EXE");
  EXPECT_EQ(RunSlau(kLeave), 1u);
  EXPECT_FALSE(std::filesystem::exists("handed.txt"));
}

}  // namespace
}  // namespace slau
