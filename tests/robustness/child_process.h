#pragma once
// Runs part of a test in a child process, for what must not touch the test process itself: a
// file-size limit, another user, a mount namespace of its own.

#include <functional>
#include <string>

namespace slau::testing {

// A child that cannot set up what the test needs ends with this status: the test is skipped.
inline constexpr int kChildCannotSetUp = 77;

struct ChildOutcome {
  bool exited = false;  // false: ended by a signal
  int status = 0;       // the exit status, or the signal number
  std::string report;   // what the child's body returned
};

// Forks; the child runs body and ends with status 0, handing the text body returned to the
// parent. A body may end the child itself with kChildCannotSetUp.
ChildOutcome RunInChild(const std::function<std::string()>& body);

// In a child: continues as the unprivileged user "nobody" when running as root, so that file
// permissions apply. Ends the child with kChildCannotSetUp when that fails.
void BecomeUnprivileged();

}  // namespace slau::testing
