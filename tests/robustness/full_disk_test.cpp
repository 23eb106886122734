// A disk that cannot take the picture files: the save ends the run with the fatal report "Disk
// full", and the picture that was there before stays as it was. A file-size limit also raises
// SIGXFSZ, which must not kill the program first. Each case runs in a child process, so that the
// limit or the mount stays there.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/robustness/child_process.h"
#include "tests/robustness/two_part_session.h"
#include "tests/support/session.h"
#include "tests/support/temporary_directory.h"

namespace slau {
namespace {

using testing::kToFirstGraph;

constexpr rlim_t kFileSizeLimit = 10 * 1024;  // less than one picture file

// The first graph, its save failing, and a key for the fatal report.
const std::string kGraphThenReportKey = std::string(kToFirstGraph) + "{Esc}";

void LimitFileSize() {
  const rlimit limit{kFileSizeLimit, kFileSizeLimit};
  if (setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(testing::kChildCannotSetUp);
}

std::string ReportOf(const testing::SessionResult& result) {
  const std::string screen = testing::ScreenText(result.display);
  std::string report = "status " + std::to_string(result.status);
  if (screen.find("Disk full") != std::string::npos) report += ", Disk full";
  if (screen.find("Hit any key to return to system") != std::string::npos) report += ", report";
  return report;
}

std::string EndOf(const testing::ChildOutcome& outcome) {
  return (outcome.exited ? "exit " : "signal ") + std::to_string(outcome.status);
}

class FullDiskTest : public ::testing::Test {
 protected:
  testing::TemporaryDirectory directory_;
};

std::string FileBytes(const std::string& name) {
  std::ifstream file(name, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

void WriteFileBytes(const std::string& name, const std::string& bytes) {
  std::ofstream(name, std::ios::binary) << bytes;
}

// The names in the working directory, sorted: what a save leaves behind.
std::string Names() {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(".")) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  std::string joined;
  for (const std::string& name : names) joined += (joined.empty() ? "" : " ") + name;
  return joined;
}

TEST_F(FullDiskTest, AFileSizeLimitEndsTheSaveWithDiskFullAndTheOldPictureStays) {
  WriteFileBytes("EKR1", "the picture of an earlier run");
  const auto outcome = testing::RunInChild([] {
    LimitFileSize();
    return ReportOf(testing::RunSession(kGraphThenReportKey));
  });
  ASSERT_EQ(EndOf(outcome), "exit 0");
  EXPECT_EQ(outcome.report, "status 1, Disk full, report");
  EXPECT_EQ(FileBytes("EKR1"), "the picture of an earlier run");
  EXPECT_EQ(Names(), "EKR1");  // nothing half-written left beside it
}

TEST_F(FullDiskTest, TheProgramUnderAFileSizeLimitEndsWithTheFatalStatus) {
  const auto outcome = testing::RunInChild([] {
    LimitFileSize();
    const int null = open("/dev/null", O_WRONLY);
    dup2(null, STDOUT_FILENO);
    execl(SLAU_BINARY, SLAU_BINARY, "--headless", "--keys", kGraphThenReportKey.c_str(),
          static_cast<char*>(nullptr));
    return std::string("cannot start " SLAU_BINARY);
  });
  EXPECT_EQ(EndOf(outcome), "exit 1") << outcome.report;
  EXPECT_EQ(Names(), "");
}

// A real full disk: a tmpfs of eight pages, mounted over the working directory in a mount
// namespace of the child's own, so that it goes away with the child. An EKR2 of an earlier run
// takes one page and the new EKR1 six: the new EKR2 does not fit, and the old one stays.
TEST_F(FullDiskTest, ASmallFileSystemTakesEkr1AndKeepsTheOldEkr2WhenTheNewOneDoesNotFit) {
  const std::string directory = directory_.path().string();
  const auto outcome = testing::RunInChild([&] {
    if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) ||
        mount("tmpfs", directory.c_str(), "tmpfs", 0, "size=32k") != 0 ||
        chdir(directory.c_str()) != 0) {
      _exit(testing::kChildCannotSetUp);
    }
    WriteFileBytes("EKR2", "the picture of an earlier run");
    std::string report = ReportOf(testing::RunSession(kGraphThenReportKey));
    std::error_code error;
    report += ", EKR1 " + std::to_string(std::filesystem::file_size("EKR1", error));
    report += ", EKR2 " + FileBytes("EKR2") + ", " + Names();
    return report;
  });
  if (outcome.exited && outcome.status == testing::kChildCannotSetUp) {
    GTEST_SKIP() << "cannot mount a tmpfs in a mount namespace here";
  }
  ASSERT_EQ(EndOf(outcome), "exit 0");
  EXPECT_EQ(outcome.report,
            "status 1, Disk full, report, EKR1 21407, EKR2 the picture of an earlier run, EKR1 "
            "EKR2");
  EXPECT_FALSE(std::filesystem::exists("EKR1"));  // it was on the tmpfs only
}

}  // namespace
}  // namespace slau
