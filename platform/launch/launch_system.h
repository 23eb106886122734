#pragma once
// What the entry needs of the system it runs on: its standard streams, the console it was
// started from and the file of the key record. POSIX here; Windows has its own.

#include <cstdio>
#include <memory>
#include <string>

#include "console/platform.h"

namespace slau {

// Makes the standard streams fit for the program's bytes before anything is read or written.
void PrepareStandardStreams();
// Signals that end the program restore the console first and remove a save's temporary file,
// in every edition.
void InstallSignalHandlers();
// Puts the console back as the program found it; safe to call at any time, even twice.
void RestoreConsoleNow();

// Whether standard input is the console the program can run in.
bool StandardInputIsConsole();
// Standard input gave the numbers: the keyboard is the console the program was started from,
// when there is one.
void TakeKeyboardFromControllingTerminal();
// Whether a window could be opened.
bool HasGraphicalDisplay();

// The console the program was started from; nullptr and a one-line reason when it cannot run
// there.
std::unique_ptr<Platform> CreateConsolePlatform(std::string& error);

// Opens the file of --record to be written (created or emptied); nullptr with errno set.
std::FILE* OpenRecordFile(const std::string& path);

}  // namespace slau
