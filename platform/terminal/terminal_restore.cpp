/*
 * Puts the terminal back by writing a prepared byte string and then setting the saved modes, from
 * signal handlers, an exit hook or a direct call. ArmTerminalRestore fills one static record and
 * raises the armed flag; RestoreNow lowers that flag before it writes, so later ways out find
 * nothing to do. The ending signals are then raised again with their default action. A stop arms
 * the record again once the process continues, if it was armed before, and leaves a mark for
 * TakeResumed.
 */
#include "platform/terminal/terminal_restore.h"

#include <unistd.h>
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>

#include "platform/terminal/terminal_wakeup.h"

namespace slau {
namespace {

// Signal handlers cannot be handed an object, so the prepared restore lives here, written only
// while no restore is armed.
struct PreparedRestore {
  int fd = -1;
  termios modes{};
  char end_sequence[512] = {};
  std::size_t end_length = 0;
};
PreparedRestore prepared;
volatile std::sig_atomic_t armed = 0;

void RestoreNow() {
  if (!armed) return;
  armed = 0;
  std::size_t done = 0;
  // A write may accept only part of the sequence: of 40 bytes with 25 taken, the next call sends
  // the remaining 15. On an error other than EINTR the loop ends, but the modes are still set
  // back.
  while (done < prepared.end_length) {
    const ssize_t count =
        write(prepared.fd, prepared.end_sequence + done, prepared.end_length - done);
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0) break;
    done += static_cast<std::size_t>(count);
  }
  tcsetattr(prepared.fd, TCSANOW, &prepared.modes);
}

void EndBySignal(int signal_number) {
  RestoreNow();
  struct sigaction action {};
  action.sa_handler = SIG_DFL;
  sigemptyset(&action.sa_mask);
  sigaction(signal_number, &action, nullptr);
  // Blocked while this handler runs; delivered with the default action as it returns.
  raise(signal_number);
}

volatile std::sig_atomic_t resumed = 0;

void StopBySignal(int signal_number);

void CatchStop() {
  struct sigaction action {};
  action.sa_handler = StopBySignal;
  sigemptyset(&action.sa_mask);
  for (const int other : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) sigaddset(&action.sa_mask, other);
  // No SA_RESTART: the wait for a key returns when the process is continued, so that the screen
  // comes back at once.
  sigaction(SIGTSTP, &action, nullptr);
}

void StopBySignal(int signal_number) {
  const int saved_errno = errno;
  const bool was_armed = armed != 0;
  RestoreNow();
  struct sigaction action {};
  action.sa_handler = SIG_DFL;
  sigemptyset(&action.sa_mask);
  sigaction(signal_number, &action, nullptr);
  sigset_t stop;
  sigemptyset(&stop);
  sigaddset(&stop, signal_number);
  // The signal is blocked while its own handler runs; without this, raise would leave it pending
  // and the process would not stop here.
  sigprocmask(SIG_UNBLOCK, &stop, nullptr);
  raise(signal_number);  // stopped here until continued
  // The default action was needed for the stop itself; left in place, it would let the next Ctrl+Z
  // stop the process without a restore.
  CatchStop();
  if (was_armed) {
    // The restore leaves the prepared record as it was, so raising the flag is enough to arm it
    // again.
    armed = 1;
    resumed = 1;
    WakeFromSignal();
  }
  errno = saved_errno;
}

void RestoreAtExit() {
  RestoreNow();
}

constexpr int kCrashSignals[] = {SIGABRT, SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGTRAP, SIGSYS};

// The crash handlers' own stack: a stack overflow leaves none to run them on.
alignas(16) char crash_stack[64 * 1024];

void CatchCrashes() {
  stack_t stack{};
  stack.ss_sp = crash_stack;
  stack.ss_size = sizeof crash_stack;
  sigaltstack(&stack, nullptr);
  for (const int signal_number : kCrashSignals) {
    struct sigaction action {};
    action.sa_handler = EndBySignal;
    action.sa_flags = SA_ONSTACK;
    sigemptyset(&action.sa_mask);
    // The ending signals are held back meanwhile, so that none of them interrupts a restore
    // halfway.
    for (const int other : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) sigaddset(&action.sa_mask, other);
    sigaction(signal_number, &action, nullptr);
  }
}

}  // namespace

void InstallTerminalSignalHandlers() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  for (const int signal_number : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) {
    struct sigaction old_action {};
    sigaction(signal_number, nullptr, &old_action);
    if (old_action.sa_handler == SIG_IGN) continue;
    struct sigaction action {};
    action.sa_handler = EndBySignal;
    sigemptyset(&action.sa_mask);
    for (const int other : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) sigaddset(&action.sa_mask, other);
    sigaction(signal_number, &action, nullptr);
  }
  struct sigaction old_stop {};
  sigaction(SIGTSTP, nullptr, &old_stop);
  if (old_stop.sa_handler != SIG_IGN) CatchStop();
  CatchCrashes();
  std::atexit(RestoreAtExit);
}

bool TakeResumed() {
  if (!resumed) return false;
  resumed = 0;
  return true;
}

void ArmTerminalRestore(int fd, const termios& modes, std::string_view end_sequence) {
  armed = 0;
  prepared.fd = fd;
  prepared.modes = modes;
  prepared.end_length = std::min(end_sequence.size(), sizeof prepared.end_sequence);
  std::memcpy(prepared.end_sequence, end_sequence.data(), prepared.end_length);
  // Keeps the compiler from moving the record's stores past the flag: a handler that sees armed
  // set must find the record complete.
  std::atomic_signal_fence(std::memory_order_seq_cst);
  armed = 1;
}

void DisarmTerminalRestore() {
  armed = 0;
}

void RestoreTerminalNow() {
  RestoreNow();
}

}  // namespace slau
