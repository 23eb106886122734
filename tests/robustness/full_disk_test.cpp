// A disk that cannot take the picture files: the save ends the run with the fatal report "Disk
// full". A file-size limit also raises SIGXFSZ, which must not kill the program first. Each case
// runs in a child process, so that the limit or the mount stays there.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <unistd.h>

#include <filesystem>
#include <string>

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

TEST_F(FullDiskTest, AFileSizeLimitEndsTheSaveWithDiskFull) {
  const auto outcome = testing::RunInChild([] {
    LimitFileSize();
    return ReportOf(testing::RunSession(kGraphThenReportKey));
  });
  ASSERT_EQ(EndOf(outcome), "exit 0");
  EXPECT_EQ(outcome.report, "status 1, Disk full, report");
  EXPECT_EQ(std::filesystem::file_size("EKR1"), kFileSizeLimit);
  EXPECT_FALSE(std::filesystem::exists("EKR2"));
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
  EXPECT_EQ(std::filesystem::file_size("EKR1"), kFileSizeLimit);
}

// A real full disk: a tmpfs with room for one picture file, mounted over the working directory
// in a mount namespace of the child's own, so that it goes away with the child.
TEST_F(FullDiskTest, ASmallFileSystemTakesEkr1AndEndsTheSaveOfEkr2WithDiskFull) {
  const std::string directory = directory_.path().string();
  const auto outcome = testing::RunInChild([&] {
    if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) ||
        mount("tmpfs", directory.c_str(), "tmpfs", 0, "size=24k") != 0 ||
        chdir(directory.c_str()) != 0) {
      _exit(testing::kChildCannotSetUp);
    }
    std::string report = ReportOf(testing::RunSession(kGraphThenReportKey));
    std::error_code error;
    report += ", EKR1 " + std::to_string(std::filesystem::file_size("EKR1", error));
    return report;
  });
  if (outcome.exited && outcome.status == testing::kChildCannotSetUp) {
    GTEST_SKIP() << "cannot mount a tmpfs in a mount namespace here";
  }
  ASSERT_EQ(EndOf(outcome), "exit 0");
  EXPECT_EQ(outcome.report, "status 1, Disk full, report, EKR1 21407");
  EXPECT_FALSE(std::filesystem::exists("EKR1"));  // it was on the tmpfs only
}

}  // namespace
}  // namespace slau
