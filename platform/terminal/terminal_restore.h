#pragma once
// Restores the terminal whichever way the process ends while the screen is in program mode: a
// signal whose default action ends the process (Ctrl+C, SIGTERM, SIGHUP, SIGQUIT, SIGUSR1,
// SIGPIPE, SIGALRM, SIGXCPU, the real-time signals and the rest), a crash (SIGSEGV, SIGBUS, SIGFPE,
// SIGILL, SIGTRAP, SIGSYS), an abort (SIGABRT, also after an uncaught exception) or exit(). A
// signal handler may only make async-signal-safe calls, so the restore is prepared beforehand: the
// terminal modes saved before the screen was opened and the control strings that end the screen.

#include <string_view>

#include <termios.h>

namespace slau {

// Installed before ncurses starts, so that it leaves these signals to us. Signals ignored when
// the program started (nohup) stay ignored. Each handler removes the temporary file of a save in
// progress (see pending_file.h) and restores the terminal, then ends the
// process by the same signal with its default action, so the exit status is the usual one and
// a crash still leaves its core dump. The crash handlers run on a stack of their own, so that a
// stack overflow is handled too.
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
// Restores the terminal now if a restore is armed (async-signal-safe): for a way out that is
// not a signal, such as an uncaught exception, before its message is written.
void RestoreTerminalNow();

}  // namespace slau
