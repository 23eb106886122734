#pragma once
// Ends a wait for input when the terminal is resized or the process is continued after a stop:
// the signal handlers write a byte into a pipe that the wait watches with the input.

namespace slau {

// The pipe's end to watch; installs the resize handler on the first call. -1 when no pipe could
// be made (the wait then ends only by input or a signal's interruption).
int WakeupFd();
// Empties the pipe; whether the terminal was resized since the last call.
bool TakeWakeups();
// For signal handlers (async-signal-safe): ends the wait.
void WakeFromSignal();

}  // namespace slau
