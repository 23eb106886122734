#pragma once
// The Windows console the program runs in: its modes and output code page, saved when it is
// taken and set back when the program's screen closes, whichever way the process ends. The
// control handler (Ctrl+C, Ctrl+Break, the console window closed, the user logging off) runs
// on a thread of its own: it restores the console, removes a save's temporary file and lets the
// system end the process as it ends any console program so stopped.

#include <windows.h>

#include <string>
#include <string_view>

namespace slau {

struct ConsoleSize {
  int rows = 0;
  int columns = 0;
};

// Reads the console's handles and modes and checks that it takes virtual-terminal sequences;
// false with a one-line reason when standard input and output are no console, or a console
// without them.
bool TakeConsole(std::string& error);

// Sets the program's modes and UTF-8 output, writes start and arms the restore, which writes
// end_sequence and sets back what was saved.
void OpenConsoleScreen(std::string_view start, std::string_view end_sequence);
// Writes end (what takes the program's screen away) and restores the console now.
void CloseConsoleScreen(std::string_view end);
// Restores the console if its screen is open; safe at any time, even twice, from any thread.
void RestoreConsoleScreenNow();

// Written whole while the screen is open; nothing once the console was restored.
void WriteToConsole(std::string_view bytes);
ConsoleSize ConsoleWindowSize();
HANDLE ConsoleInputHandle();

// Every edition's way out by the console's control events.
void InstallConsoleControlHandler();

}  // namespace slau
