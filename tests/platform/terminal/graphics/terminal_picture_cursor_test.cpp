// The cursor after a pixel picture is as the console says: some terminals (mlterm) show it again
// after drawing an image, so the program says its state once more after each picture and on the
// screen that follows. The test is the terminal: the program runs on a pseudo-terminal whose far
// end answers the graphics question as a sixel or a kitty terminal would.

#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <string>
#include <thread>

#include "tests/support/temporary_directory.h"

namespace slau::testing {
namespace {

// xterm-256color's cursor sequences.
constexpr std::string_view kHideCursor = "\x1b[?25l";
constexpr std::string_view kShowCursor = "\x1b[?25h";

class ProgramOnPseudoTerminal {
 public:
  // An empty answer: the terminal never answers the graphics question.
  explicit ProgramOnPseudoTerminal(std::string graphics_answer)
      : answer_(std::move(graphics_answer)), answered_(answer_.empty()) {
    winsize size{};
    size.ws_row = 25;
    size.ws_col = 80;
    child_ = forkpty(&terminal_, nullptr, nullptr, &size);
    if (child_ == 0) {
      setenv("TERM", "xterm-256color", 1);
      execl(SLAU_BINARY, SLAU_BINARY, "--terminal", static_cast<char*>(nullptr));
      _exit(127);
    }
  }
  ~ProgramOnPseudoTerminal() {
    if (child_ > 0) {
      kill(child_, SIGTERM);
      waitpid(child_, nullptr, 0);
    }
    if (terminal_ >= 0) close(terminal_);
  }
  bool Started() const { return child_ > 0; }

  // What the program writes until it has written nothing for a while (for at most a few
  // seconds), answering the graphics question on the way.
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
      if (!answered_ && output.find("\x1b[c") != std::string::npos) {
        Type(answer_);
        answered_ = true;
      }
    }
    return output;
  }
  // What the program writes until the text is among it (for at most a few seconds).
  std::string ReadUntil(std::string_view text) {
    std::string output;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (output.find(text) == std::string::npos && std::chrono::steady_clock::now() < deadline) {
      pollfd ready{terminal_, POLLIN, 0};
      if (poll(&ready, 1, 100) <= 0) continue;
      char buffer[65536];
      const ssize_t count = read(terminal_, buffer, sizeof buffer);
      if (count <= 0) break;
      output.append(buffer, static_cast<std::size_t>(count));
    }
    return output;
  }
  void Type(std::string_view keys) {
    EXPECT_EQ(write(terminal_, keys.data(), keys.size()), static_cast<ssize_t>(keys.size()));
  }

 private:
  std::string answer_;
  bool answered_;
  int terminal_ = -1;
  pid_t child_ = -1;
};

// Whether the last of the cursor sequences in the text is the one given.
bool LastCursorSequenceIs(const std::string& text, std::string_view sequence) {
  const std::size_t hidden = text.rfind(kHideCursor), shown = text.rfind(kShowCursor);
  const std::size_t last = hidden == std::string::npos  ? shown
                           : shown == std::string::npos ? hidden
                                                        : std::max(hidden, shown);
  return last != std::string::npos && text.compare(last, sequence.size(), sequence) == 0;
}

struct PixelTerminal {
  const char* name;
  const char* answer;
  const char* after_picture;  // what follows the string terminator of the picture's last command
};

void PrintTo(const PixelTerminal& terminal, std::ostream* out) {
  *out << terminal.name;
}

class TerminalPictureCursor : public ::testing::TestWithParam<PixelTerminal> {};

TEST_P(TerminalPictureCursor, TheCursorIsAsTheConsoleSaysAfterAPicture) {
  TemporaryDirectory directory;  // the graph writes its picture files here
  ProgramOnPseudoTerminal program(GetParam().answer);
  ASSERT_TRUE(program.Started());
  program.ReadUntilQuiet();
  // The worked example up to its graph.
  program.Type("\x1b[B\r0\r1\r1\r3\r2\r5\x1b[Fn1\rynyay\x1b[D");
  program.ReadUntilQuiet();
  program.Type("\r");
  const std::string graph = program.ReadUntilQuiet();
  const std::size_t picture_end = graph.rfind("\x1b\\");
  ASSERT_NE(picture_end, std::string::npos) << "no picture";
  // After the picture: the cursor back on the top-left cell, where ncurses left it, and hidden.
  EXPECT_EQ(graph.substr(picture_end + 2),
            GetParam().after_picture + std::string("\x1b[1;1H") + std::string(kHideCursor));

  // The results menu again (the cursor hidden), then the point entry of a new approximation
  // (the cursor shown).
  program.Type("x");
  EXPECT_TRUE(LastCursorSequenceIs(program.ReadUntilQuiet(), kHideCursor));
  program.Type("\x1b[C\r\x1b[B\r");
  EXPECT_TRUE(LastCursorSequenceIs(program.ReadUntilQuiet(), kShowCursor));
}

const PixelTerminal kPixelTerminals[] = {
    {"sixel", "\x1b[6;16;8t\x1b[?62;4;22c", "\x1b[?80l"},
    {"kitty", "\x1b_Gi=31;OK\x1b\\\x1b[6;16;8t\x1b[?62;22c", ""},
};

// The graph is entered before the terminal has answered the question: it waits for the answer
// (and draws pixels), but only so long; a terminal that never answers gets symbols.
TEST(TerminalGraphicsAnswer, TheGraphWaitsForALateAnswerButNotForever) {
  const std::string to_the_graph = "\x1b[B\r0\r1\r1\r3\r2\r5\x1b[Fn1\rynyay\x1b[D\r";
  for (const bool answers : {true, false}) {
    TemporaryDirectory directory;
    ProgramOnPseudoTerminal program("");
    ASSERT_TRUE(program.Started());
    ASSERT_NE(program.ReadUntil("\x1b[c").find("\x1b[c"), std::string::npos) << "no question";
    const auto start = std::chrono::steady_clock::now();
    program.Type(to_the_graph);
    if (answers) {
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
      program.Type("\x1b[6;16;8t\x1b[?62;4;22c");
    }
    const std::string graph = program.ReadUntilQuiet();
    EXPECT_EQ(graph.find("\x1bP0;1;0q") != std::string::npos, answers) << "sixel picture";
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
    EXPECT_EQ(graph.find("?62;4;22c"), std::string::npos) << "the answer typed as keys";
  }
}

INSTANTIATE_TEST_SUITE_P(Terminals, TerminalPictureCursor, ::testing::ValuesIn(kPixelTerminals),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace slau::testing
