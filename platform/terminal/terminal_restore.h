#pragma once
// Restores the terminal when the process ends by a signal (Ctrl+C, SIGINT, SIGTERM, SIGHUP,
// SIGQUIT) or by exit() while the screen is in program mode. A signal handler may only make
// async-signal-safe calls, so the restore is prepared beforehand: the terminal modes saved
// before the screen was opened and the control strings that end the screen.

#include <string_view>

#include <termios.h>

namespace slau {

// Installed before ncurses starts, so that it leaves these signals to us. Signals ignored when
// the program started (nohup) stay ignored. Each handler restores the terminal, then ends the
// process by the same signal with its default action, so the exit status is the usual one.
// A stop (Ctrl+Z, SIGTSTP) restores the terminal the same way and stops the process; when it is
// continued, TakeResumed() tells the screen to come back.
void InstallTerminalSignalHandlers();

// Whether the process was stopped and continued since the last call: the terminal is then in
// the shell's modes and screen, and the program's screen must be opened and drawn again.
bool TakeResumed();

// From now on a signal or exit() writes end_sequence to fd and sets the modes back.
void ArmTerminalRestore(int fd, const termios& modes, std::string_view end_sequence);
// The screen was closed the ordinary way; nothing is left to restore.
void DisarmTerminalRestore();

}  // namespace slau
