// An 8-bit terminal: with a KOI8-R locale the program writes KOI8-R, reads what is typed as
// KOI8-R, and the terminal's replies and reports never reach it as keys. The test is the
// terminal: the program runs on a pseudo-terminal, and the locale is made for the test when the
// system has none.

#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/support/temporary_directory.h"

namespace slau::testing {
namespace {

// "Выход" and the light shade in KOI8-R.
constexpr std::string_view kExitInKoi8r = "\xF7\xD9\xC8\xCF\xC4";
constexpr std::string_view kShadesInKoi8r = "\x90\x90\x90\x90";

class Koi8rTerminal : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::filesystem::path locales = directory_.path() / "locales";
    std::filesystem::create_directory(locales);
    // localedef may end with status 1 for mere warnings: the locale made is what counts.
    const std::string command =
        "localedef -i ru_RU -f KOI8-R " + locales.string() + "/ru_RU.KOI8-R >/dev/null 2>&1";
    [[maybe_unused]] const int status = std::system(command.c_str());
    if (!std::filesystem::exists(locales / "ru_RU.KOI8-R" / "LC_CTYPE")) {
      GTEST_SKIP() << "no KOI8-R locale: localedef (Debian package locales) could not make it";
    }
    locale_path_ = locales.string();
  }
  void TearDown() override {
    if (child_ > 0) {
      kill(child_, SIGTERM);
      waitpid(child_, nullptr, 0);
    }
    if (terminal_ >= 0) close(terminal_);
  }

  void Start() {
    winsize size{};
    size.ws_row = 25;
    size.ws_col = 80;
    const std::string record = Record();
    child_ = forkpty(&terminal_, nullptr, nullptr, &size);
    if (child_ == 0) {
      setenv("LOCPATH", locale_path_.c_str(), 1);
      setenv("LC_ALL", "ru_RU.KOI8-R", 1);
      setenv("TERM", "xterm-256color", 1);
      execl(SLAU_BINARY, SLAU_BINARY, "--terminal", "--record", record.c_str(),
            static_cast<char*>(nullptr));
      _exit(127);
    }
    ASSERT_GT(child_, 0);
  }
  std::string Record() const { return (directory_.path() / "record").string(); }

  // What the program writes until it has written nothing for a while.
  std::string ReadUntilQuiet() {
    std::string output;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (std::chrono::steady_clock::now() < deadline) {
      pollfd ready{terminal_, POLLIN, 0};
      if (poll(&ready, 1, 300) <= 0) break;
      char buffer[65536];
      const ssize_t count = read(terminal_, buffer, sizeof buffer);
      if (count <= 0) break;
      output.append(buffer, static_cast<std::size_t>(count));
    }
    return output;
  }
  void Type(std::string_view bytes) {
    EXPECT_EQ(write(terminal_, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
  }

  TemporaryDirectory directory_;
  std::string locale_path_;
  int terminal_ = -1;
  pid_t child_ = -1;
};

TEST_F(Koi8rTerminal, WritesKoi8rAndTakesNoReplyForAKey) {
  Start();
  const std::string menu = ReadUntilQuiet();
  EXPECT_NE(menu.find(kExitInKoi8r), std::string::npos) << "no KOI8-R text";
  EXPECT_NE(menu.find(kShadesInKoi8r), std::string::npos) << "no KOI8-R shades";
  EXPECT_EQ(menu.find("\xD0\x92"), std::string::npos) << "UTF-8 text";  // В in UTF-8
  EXPECT_NE(menu.find("\x1b[c"), std::string::npos) << "no device attributes question";

  // The answer to the question, a cursor report, a colour report and the device attributes of a
  // VT220, among keys: Down, Up and Enter go to the order field, then 2 and Я (KOI8-R F1h).
  Type("\x1b[?62;22c\x1b[12;34R\x1b[B\x1b]11;rgb:0000/0000/0000\x1b\\\x1b[A\r");
  ReadUntilQuiet();
  Type("\x1b[?62;1;2;6;7;8;9c2\x1b[8;25;80t\xF1");
  const std::string field = ReadUntilQuiet();
  EXPECT_NE(field.find('2'), std::string::npos) << "the digit was not echoed";

  std::ifstream file(Record());
  std::stringstream record;
  record << file.rdbuf();
  EXPECT_EQ(record.str(), "{Down}{Up}{Enter}\n2Я");
}

}  // namespace
}  // namespace slau::testing
