/*
 * Turns signals into bytes on a non-blocking pipe whose read end a wait can watch; a resize also
 * sets a flag that TakeWakeups returns and clears.
 */
#include "platform/terminal/terminal_wakeup.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

namespace slau {
namespace {

int pipe_ends[2] = {-1, -1};
volatile std::sig_atomic_t resized = 0;

void OnResize(int) {
  resized = 1;
  WakeFromSignal();
}

}  // namespace

int WakeupFd() {
  if (pipe_ends[0] >= 0) return pipe_ends[0];
  if (pipe2(pipe_ends, O_CLOEXEC | O_NONBLOCK) != 0) {
    pipe_ends[0] = pipe_ends[1] = -1;
    return -1;
  }
  struct sigaction action {};
  action.sa_handler = OnResize;
  sigemptyset(&action.sa_mask);
  sigaction(SIGWINCH, &action, nullptr);
  return pipe_ends[0];
}

bool TakeWakeups() {
  if (pipe_ends[0] >= 0) {
    char buffer[64];
    // The pipe does not block, so read fails once it is empty and the loop ends.
    while (read(pipe_ends[0], buffer, sizeof buffer) > 0) {
    }
  }
  const bool was_resized = resized != 0;
  resized = 0;
  return was_resized;
}

void WakeFromSignal() {
  if (pipe_ends[1] < 0) return;
  const int saved_errno = errno;
  const char byte = 1;
  // A full pipe refuses the byte, but those already in it end the wait.
  [[maybe_unused]] const ssize_t written = write(pipe_ends[1], &byte, 1);
  errno = saved_errno;
}

}  // namespace slau
