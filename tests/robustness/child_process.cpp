/*
 * Forks a child to run a function, carries the returned text back through a pipe, then reaps the
 * child and decodes how it ended; a child started as root can also drop its privileges.
 */
#include "tests/robustness/child_process.h"

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

namespace slau::testing {
namespace {

constexpr uid_t kNobody = 65534;
constexpr gid_t kNoGroup = 65534;

// Loops because write may take only part of the text; an error other than EINTR drops the rest.
void WriteAll(int fd, const std::string& text) {
  std::size_t done = 0;
  while (done < text.size()) {
    const ssize_t count = write(fd, text.data() + done, text.size() - done);
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0) return;
    done += static_cast<std::size_t>(count);
  }
}

}  // namespace

ChildOutcome RunInChild(const std::function<std::string()>& body) {
  int pipe_ends[2];
  if (pipe(pipe_ends) != 0) return {};
  const pid_t child = fork();
  if (child < 0) {
    close(pipe_ends[0]);
    close(pipe_ends[1]);
    return {};
  }
  if (child == 0) {
    close(pipe_ends[0]);
    WriteAll(pipe_ends[1], body());
    // Skips the exit handlers and stdio buffers inherited from the parent.
    _exit(0);
  }
  // While this copy stays open, the read loop below never sees end of file.
  close(pipe_ends[1]);
  ChildOutcome outcome;
  char buffer[4096];
  for (;;) {
    const ssize_t count = read(pipe_ends[0], buffer, sizeof buffer);
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0) break;
    outcome.report.append(buffer, static_cast<std::size_t>(count));
  }
  // Waiting comes after draining, since a child blocked on a full pipe would never end.
  close(pipe_ends[0]);
  int status = 0;
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  outcome.exited = WIFEXITED(status);
  outcome.status = outcome.exited ? WEXITSTATUS(status) : WTERMSIG(status);
  return outcome;
}

void BecomeUnprivileged() {
  if (geteuid() != 0) return;
  // The user goes last: without root the groups can no longer be changed.
  if (setgroups(0, nullptr) != 0 || setgid(kNoGroup) != 0 || setuid(kNobody) != 0) {
    _exit(kChildCannotSetUp);
  }
}

}  // namespace slau::testing
