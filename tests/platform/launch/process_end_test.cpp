// How a run ends when something outside the program's screens goes wrong: an output whose
// reader has gone, a key source without end, an exception that nothing caught.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <string>

#include "tests/platform/launch/run_slau.h"
#include "tests/support/temporary_directory.h"

namespace slau {
namespace {

using testing::RunShell;

// Runs the program in a child with the arguments, standard error to err.txt, standard output to
// a pipe whose reader has already gone and SIGPIPE ignored: every write to it fails with EPIPE.
int RunIntoAClosedPipe(const char* argument) {
  int ends[2];
  if (pipe(ends) != 0) return -1;
  close(ends[0]);
  const pid_t child = fork();
  if (child == 0) {
    std::signal(SIGPIPE, SIG_IGN);
    dup2(ends[1], STDOUT_FILENO);
    const int error = open("err.txt", O_WRONLY | O_CREAT | O_TRUNC, 0644);
    dup2(error, STDERR_FILENO);
    execl(SLAU_BINARY, SLAU_BINARY, argument, static_cast<char*>(nullptr));
    _exit(127);
  }
  close(ends[1]);
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

TEST(ProcessEndTest, AnOutputWhoseReaderHasGoneIsAFailedOutput) {
  testing::TemporaryDirectory directory;
  EXPECT_EQ(RunIntoAClosedPipe("--headless"), 3);
  EXPECT_EQ(testing::FileText("err.txt"),
            "slau: cannot write the dump to standard output: Broken pipe\n");
  EXPECT_EQ(RunIntoAClosedPipe("--version"), 3);
  EXPECT_EQ(testing::FileText("err.txt"), "slau: cannot write to standard output: Broken pipe\n");
}

// A key source without end costs a small constant per key kept, up to the stated most: under a
// limit of 256 MiB of address space, /dev/zero is refused with its message, not by running out
// of memory.
TEST(ProcessEndTest, AnEndlessKeySourceIsRefusedWithinABoundedMemory) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "AddressSanitizer needs more address space than the limit leaves";
#else
  testing::TemporaryDirectory directory;
  const auto run = RunShell("ulimit -v 262144; $SLAU --headless --keys-file /dev/zero");
  EXPECT_EQ(run.err, "slau: key file /dev/zero: more than 16777216 keys\n");
  EXPECT_EQ(run.status, 2);
#endif
}

TEST(ProcessEndTest, AnExceptionNothingCaughtIsOneLineAndTheAbort) {
  testing::TemporaryDirectory directory;
  const struct {
    const char* kind;
    const char* message;
  } cases[] = {
      {"exception", "slau: internal error: a test of an exception nothing catches\n"},
      {"bad_alloc", "slau: out of memory\n"},
  };
  for (const auto& c : cases) {
    // exec: the shell would add a line of its own about the abort.
    const auto run = RunShell("ulimit -c 0; SLAU_TEST_CRASH=" + std::string(c.kind) +
                              " exec $CRASHING --headless --keys '{Down}{F10}'");
    EXPECT_EQ(run.err, c.message) << c.kind;
    EXPECT_EQ(run.status, 128 + SIGABRT) << c.kind;
  }
}

}  // namespace
}  // namespace slau
