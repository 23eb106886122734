// However the program dies in the terminal, the terminal is left as the shell had it: the same
// modes (stty -a before and after), the shell's screen back (the alternate screen left) and the
// cursor shown; an exception that nothing caught says what it was, after the restore. The
// crashes come from a test build of the program that crashes on F10 (tests/crashing).

#include <gtest/gtest.h>

#include <csignal>
#include <string>

#include "tests/platform/terminal/tmux/tmux_session.h"
#include "tests/support/temporary_directory.h"

namespace slau::testing {
namespace {

struct Crash {
  const char* kind;
  int signal_number;
  const char* line;  // what the program says on its way out, or nothing
};

const Crash kCrashes[] = {
    {"abort", SIGABRT, ""},
    {"segv", SIGSEGV, ""},
    {"stack", SIGSEGV, ""},  // a stack overflow: the handler needs a stack of its own
    {"trap", SIGTRAP, ""},
    {"exception", SIGABRT, "slau: internal error: a test of an exception nothing catches"},
    {"bad_alloc", SIGABRT, "slau: out of memory"},
};

TEST(CrashInTmux, EveryCrashLeavesTheTerminalAsTheShellHadIt) {
  if (!TmuxAvailable()) GTEST_SKIP() << "tmux is not installed";
  for (const Crash& crash : kCrashes) {
    SCOPED_TRACE(crash.kind);
    TemporaryDirectory directory;
    const std::string program = "SLAU_TEST_CRASH=" + std::string(crash.kind) +
                                " TERM=tmux-256color LC_ALL=C.UTF-8 " +
                                ShellQuote(SLAU_CRASHING_BINARY) + " --terminal";
    TmuxSession tmux("stty -a >before; ulimit -c 0; " + program +
                         "; echo exit=$?; stty -a >after; cmp -s before after && echo same modes;"
                         " echo finished",
                     directory.path().string());
    tmux.WaitFor([](const Screen& s) { return HasLine(s, "3. Выход."); });
    ASSERT_TRUE(tmux.AlternateScreen());
    tmux.SendKeys({"Down", "F10"});
    const Screen screen = tmux.WaitFor([](const Screen& s) { return HasLine(s, "finished"); });
    const std::string text = tmux.CaptureText();
    ASSERT_TRUE(HasLine(screen, "finished")) << text;
    EXPECT_TRUE(Contains(text, "exit=" + std::to_string(128 + crash.signal_number))) << text;
    EXPECT_TRUE(Contains(text, "same modes")) << text;
    EXPECT_FALSE(tmux.AlternateScreen());
    EXPECT_TRUE(Contains(tmux.Cursor(), "shown"));
    EXPECT_FALSE(Contains(text, "Выход")) << text;
    if (*crash.line) {
      EXPECT_TRUE(Contains(text, std::string(crash.line) + "\n")) << text;
    }
  }
}

}  // namespace
}  // namespace slau::testing
