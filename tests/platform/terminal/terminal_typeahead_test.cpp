// Keys typed while the terminal's answer to the graphics question is still to come arrive as the
// same keys, in order, and the answer is none of them. The test is the terminal: it runs the key
// echo mode of this test program (terminal_key_echo.cpp) on a pseudo-terminal, types while the
// question is open, then answers it.

#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "tests/support/temporary_directory.h"

namespace slau::testing {
namespace {

std::string ThisProgram() {
  char path[4096] = {};
  const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
  return std::string(path, length > 0 ? static_cast<std::size_t>(length) : 0);
}

// Reads what the program writes until the text is among it, for at most a few seconds.
bool ReadUntil(int terminal, std::string& output, const std::string& text) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (output.find(text) == std::string::npos) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    pollfd ready{terminal, POLLIN, 0};
    if (poll(&ready, 1, 100) <= 0) continue;
    char buffer[4096];
    const ssize_t count = read(terminal, buffer, sizeof buffer);
    if (count <= 0) return false;
    output.append(buffer, static_cast<std::size_t>(count));
  }
  return true;
}

void Type(int terminal, const std::string& bytes) {
  ASSERT_EQ(write(terminal, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
}

// The key echo program on a new pseudo-terminal of 80x25; the terminal's side is returned.
pid_t StartKeyEcho(int& terminal, const std::string& log) {
  const std::string program = ThisProgram();
  winsize size{};
  size.ws_row = 25;
  size.ws_col = 80;
  const pid_t child = forkpty(&terminal, nullptr, nullptr, &size);
  if (child == 0) {
    setenv("SLAU_KEY_ECHO", "1", 1);
    setenv("SLAU_KEY_ECHO_LOG", log.c_str(), 1);
    setenv("TERM", "xterm-256color", 1);
    execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  return child;
}

TEST(TerminalTypeAhead, KeysTypedDuringTheGraphicsQuestionArriveAfterIt) {
  TemporaryDirectory directory;
  const std::string log = (directory.path() / "keys").string();
  int terminal = -1;
  const pid_t child = StartKeyEcho(terminal, log);
  ASSERT_GE(child, 0);
  std::string output;
  EXPECT_TRUE(ReadUntil(terminal, output, "\x1b[c")) << "no device attributes question";
  Type(terminal, "x\x1b[A\xD1\x8F");  // x, Up, я
  Type(terminal, "\x1b[?62;22c");
  EXPECT_TRUE(ReadUntil(terminal, output, "ready")) << "the screen did not open";
  Type(terminal, "q");
  ReadUntil(terminal, output, "\x01");  // drains until the program has closed the terminal
  int status = 0;
  waitpid(child, &status, 0);
  close(terminal);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;

  std::vector<std::string> keys;
  std::ifstream file(log);
  for (std::string line; std::getline(file, line);) keys.push_back(line);
  EXPECT_EQ(keys, (std::vector<std::string>{"78", "00 48", "ef"}));
}

// Ctrl+C while the question is open ends the program by SIGINT with echo and line editing on.
TEST(TerminalTypeAhead, CtrlCDuringTheGraphicsQuestionRestoresTheModes) {
  TemporaryDirectory directory;
  int terminal = -1;
  const pid_t child = StartKeyEcho(terminal, (directory.path() / "keys").string());
  ASSERT_GE(child, 0);
  std::string output;
  EXPECT_TRUE(ReadUntil(terminal, output, "\x1b[c")) << "no device attributes question";
  Type(terminal, "\x03");
  ReadUntil(terminal, output, "\x01");
  int status = 0;
  waitpid(child, &status, 0);
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGINT) << status;
  termios modes{};
  ASSERT_EQ(tcgetattr(terminal, &modes), 0);
  EXPECT_TRUE((modes.c_lflag & ICANON) && (modes.c_lflag & ECHO)) << modes.c_lflag;
  close(terminal);
}

}  // namespace
}  // namespace slau::testing
