// Picture files the program may not create, write or read, or that are no files at all: each
// ends the run at once with the fatal report "Path/File access error". Permission bits do not
// stop root, so those cases run in a child process as an unprivileged user.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "tests/robustness/child_process.h"
#include "tests/robustness/two_part_session.h"
#include "tests/support/session.h"
#include "tests/support/temporary_directory.h"

namespace slau {
namespace {

using testing::kToFirstGraph;
using testing::kToPreviousGraph;
using testing::ScreenShows;

constexpr std::string_view kAccessError = "Path/File access error";

std::string FileBytes(const std::string& name) {
  std::ifstream file(name, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// The exit status and the screen of a session, as a child hands them back.
std::string Summary(const testing::SessionResult& result) {
  return std::to_string(result.status) + "\n" + testing::ScreenText(result.display);
}

enum class User { kSame, kUnprivileged };

class PictureFileAccessTest : public ::testing::Test {
 protected:
  // Runs the session in a child process, which has ten seconds to end: a file that makes the
  // program wait for ever shows as a failure, not as a test that never ends. False (the test is
  // to be skipped) when the child cannot become the user.
  bool RunInChild(const std::function<testing::SessionResult()>& session, User user) {
    const auto outcome = testing::RunInChild([&] {
      if (user == User::kUnprivileged) testing::BecomeUnprivileged();
      alarm(10);
      return Summary(session());
    });
    if (outcome.exited && outcome.status == testing::kChildCannotSetUp) return false;
    EXPECT_TRUE(outcome.exited && outcome.status == 0)
        << "child ended by " << (outcome.exited ? "status " : "signal ") << outcome.status;
    const std::size_t line_end = outcome.report.find('\n');
    status_ = line_end == std::string::npos ? -1 : std::stoi(outcome.report.substr(0, line_end));
    screen_ = outcome.report.substr(line_end == std::string::npos ? 0 : line_end + 1);
    return true;
  }
  bool RunUnprivileged(const std::function<testing::SessionResult()>& session) {
    return RunInChild(session, User::kUnprivileged);
  }
  void ExpectAccessErrorReport() {
    EXPECT_EQ(status_, 1);
    EXPECT_NE(screen_.find(kAccessError), std::string::npos) << screen_;
    EXPECT_NE(screen_.find("Hit any key to return to system"), std::string::npos);
  }

  testing::TemporaryDirectory directory_;
  int status_ = -1;
  std::string screen_;
};

TEST_F(PictureFileAccessTest, ADirectoryNamedEkr1StopsTheFirstSave) {
  std::filesystem::create_directory("EKR1");
  const auto result = testing::RunSession(std::string(kToFirstGraph) + "{Esc}");
  EXPECT_EQ(result.status, 1);
  EXPECT_TRUE(ScreenShows(result.display, kAccessError)) << testing::ScreenText(result.display);
  EXPECT_TRUE(std::filesystem::is_directory("EKR1"));
  EXPECT_FALSE(std::filesystem::exists("EKR2"));
}

TEST_F(PictureFileAccessTest, AReadOnlyWorkingDirectoryStopsTheFirstSave) {
  std::filesystem::permissions(directory_.path(), std::filesystem::perms(0555));
  if (!RunUnprivileged([] { return testing::RunSession(std::string(kToFirstGraph) + "{Esc}"); })) {
    GTEST_SKIP() << "cannot run as an unprivileged user here";
  }
  ExpectAccessErrorReport();
  EXPECT_FALSE(std::filesystem::exists("EKR1"));
}

TEST_F(PictureFileAccessTest, AReadOnlyEkr2StopsTheSaveAndStaysAsItWas) {
  std::filesystem::permissions(directory_.path(), std::filesystem::perms(0777));
  std::ofstream("EKR2", std::ios::binary) << "kept";
  std::filesystem::permissions("EKR2", std::filesystem::perms(0444));
  if (!RunUnprivileged([] { return testing::RunSession(std::string(kToFirstGraph) + "{Esc}"); })) {
    GTEST_SKIP() << "cannot run as an unprivileged user here";
  }
  ExpectAccessErrorReport();
  EXPECT_EQ(FileBytes("EKR1").size(), 21407u);  // written before EKR2
  EXPECT_EQ(FileBytes("EKR2"), "kept");
}

TEST_F(PictureFileAccessTest, AnUnreadableEkr2StopsThePreviousGraph) {
  std::filesystem::permissions(directory_.path(), std::filesystem::perms(0777));
  if (!RunUnprivileged([] {
        return testing::RunSessionInTwoParts(
            kToFirstGraph, [](const Display&) { chmod("EKR2", 0); },
            std::string(kToPreviousGraph) + "{Esc}");
      })) {
    GTEST_SKIP() << "cannot run as an unprivileged user here";
  }
  ExpectAccessErrorReport();
}

// A symbolic link named EKR1 is replaced by the picture, never followed: the file it pointed to,
// here outside the working directory, stays as it was.
TEST_F(PictureFileAccessTest, ALinkNamedEkr1IsReplacedNotWrittenThrough) {
  const std::filesystem::path outside =
      directory_.path().parent_path() / (directory_.path().filename().string() + "-outside");
  std::ofstream(outside, std::ios::binary) << "someone else's file";
  std::filesystem::create_symlink(outside, "EKR1");
  const auto result = testing::RunSession(std::string(kToFirstGraph) + "{Esc}");
  EXPECT_EQ(result.status, 0) << testing::ScreenText(result.display);
  EXPECT_EQ(FileBytes(outside.string()), "someone else's file");
  EXPECT_FALSE(std::filesystem::is_symlink("EKR1"));
  EXPECT_EQ(FileBytes("EKR1").size(), 21407u);
  std::filesystem::remove(outside);
}

// A named pipe waits for a writer when opened for reading and for a reader when opened for
// writing: neither may hold the program up.
TEST_F(PictureFileAccessTest, AFifoNamedEkr1StopsTheFirstSaveAtOnce) {
  ASSERT_EQ(mkfifo("EKR1", 0666), 0);
  ASSERT_TRUE(RunInChild([] { return testing::RunSession(std::string(kToFirstGraph) + "{Esc}"); },
                         User::kSame));
  ExpectAccessErrorReport();
}

TEST_F(PictureFileAccessTest, AFifoNamedEkr2StopsThePreviousGraphAtOnce) {
  ASSERT_TRUE(RunInChild(
      [] {
        return testing::RunSessionInTwoParts(
            kToFirstGraph,
            [](const Display&) {
              std::filesystem::remove("EKR2");
              mkfifo("EKR2", 0666);
            },
            std::string(kToPreviousGraph) + "{Esc}");
      },
      User::kSame));
  ExpectAccessErrorReport();
}

}  // namespace
}  // namespace slau
