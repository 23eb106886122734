// The terminal's answer to the program's graphics question is read before the program hands
// over or ends, however soon that is: nothing of it reaches the shell or the next program.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/platform/terminal/tmux/tmux_session.h"
#include "tests/support/temporary_directory.h"

namespace slau::testing {
namespace {

TEST(AnswersInTmux, AQuickHandOverLeavesNoAnswerInTheInput) {
  if (!TmuxAvailable()) GTEST_SKIP() << "tmux is not installed";
  TemporaryDirectory directory;
  const std::filesystem::path next = directory.path() / "NMG.EXE";
  std::ofstream(next) << "#!/bin/sh\nexit 0\n";
  std::filesystem::permissions(next, std::filesystem::perms::owner_all);
  // After the hand-over, whatever waits in the terminal's input is read for 0.3 s.
  TmuxSession tmux("TERM=tmux-256color LC_ALL=C.UTF-8 " + SlauCommand() +
                       " --keys '{Down}{Down}{Enter}x'; stty -icanon -echo min 0 time 3; "
                       "printf '[%s]\\n' \"$(head -c 100 | od -An -c)\"; echo done",
                   directory.path().string());
  const Screen screen = tmux.WaitFor([](const Screen& s) { return HasLine(s, "done"); });
  const std::string text = tmux.CaptureText();
  ASSERT_TRUE(HasLine(screen, "done")) << text;
  EXPECT_TRUE(Contains(text, "[]\n")) << text;
}

}  // namespace
}  // namespace slau::testing
