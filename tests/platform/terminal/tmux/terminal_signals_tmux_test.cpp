// Every signal whose default action ends the process leaves the terminal as the shell had it
// (the same modes, the shell's screen, the cursor shown), also when Ctrl+S was typed first:
// raw mode has no flow control that could stop the output and hold the restore. SIGXFSZ ends
// nothing: a file-size limit is a failed write.

#include <gtest/gtest.h>
#include <sys/types.h>

#include <chrono>
#include <csignal>
#include <string>
#include <thread>
#include <vector>

#include "tests/platform/terminal/tmux/tmux_session.h"
#include "tests/support/temporary_directory.h"

namespace slau::testing {
namespace {

struct SignalCase {
  std::string name;
  std::vector<std::string> keys_first;  // typed before the signals
  std::vector<int> signals;             // sent in turn; the last ends the program
};

std::vector<SignalCase> Cases() {
  std::vector<SignalCase> cases = {
      {"USR1", {}, {SIGUSR1}},
      {"USR2", {}, {SIGUSR2}},
      {"PIPE", {}, {SIGPIPE}},
      {"ALRM", {}, {SIGALRM}},
      {"VTALRM", {}, {SIGVTALRM}},
      {"PROF", {}, {SIGPROF}},
      {"XCPU", {}, {SIGXCPU}},
      {"POLL", {}, {SIGPOLL}},
      {"PWR", {}, {SIGPWR}},
      {"TERM", {}, {SIGTERM}},
      {"TERM after Ctrl+S", {"C-s"}, {SIGTERM}},
      {"HUP after Ctrl+S", {"C-s"}, {SIGHUP}},
      {"XFSZ is ignored, then TERM", {}, {SIGXFSZ, SIGTERM}},
  };
#ifdef SIGSTKFLT
  cases.push_back({"STKFLT", {}, {SIGSTKFLT}});
#endif
  cases.push_back({"a real-time signal", {}, {SIGRTMIN + 3}});
  return cases;
}

TEST(SignalsInTmux, EverySignalThatEndsTheProgramLeavesTheTerminalAsTheShellHadIt) {
  if (!TmuxAvailable()) GTEST_SKIP() << "tmux is not installed";
  for (const SignalCase& c : Cases()) {
    SCOPED_TRACE(c.name);
    TemporaryDirectory directory;
    TmuxSession tmux("stty -a >before; " + ReportingCommand("tmux-256color", SlauCommand()) +
                         "; stty -a >after; cmp -s before after && echo same modes; echo done",
                     directory.path().string());
    tmux.WaitFor([](const Screen& s) { return HasLine(s, "3. Выход."); });
    ASSERT_TRUE(tmux.AlternateScreen());
    if (!c.keys_first.empty()) tmux.SendKeys(c.keys_first);
    const pid_t pid = ProgramPid(directory.path().string());
    ASSERT_GT(pid, 0);
    for (const int signal_number : c.signals) {
      std::this_thread::sleep_for(std::chrono::milliseconds(150));
      ASSERT_EQ(kill(pid, signal_number), 0);
    }
    const Screen screen = tmux.WaitFor([](const Screen& s) { return HasLine(s, "done"); });
    const std::string text = tmux.CaptureText();
    ASSERT_TRUE(HasLine(screen, "done")) << text;
    EXPECT_TRUE(Contains(text, "exit=" + std::to_string(128 + c.signals.back()))) << text;
    EXPECT_TRUE(Contains(text, "same modes")) << text;
    EXPECT_FALSE(tmux.AlternateScreen());
    EXPECT_TRUE(Contains(tmux.Cursor(), "shown"));
    EXPECT_FALSE(Contains(text, "Выход")) << text;
  }
}

}  // namespace
}  // namespace slau::testing
