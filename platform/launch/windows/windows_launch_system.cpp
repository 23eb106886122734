// What the entry needs of Windows: binary standard streams, the console, the record file.

#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cstdio>

#include "platform/files/posix_files.h"
#include "platform/launch/launch_system.h"
#include "platform/launch/program_files.h"
#include "platform/launch/window_loader.h"
#include "platform/messages/messages.h"
#include "platform/windows/windows_console.h"
#include "platform/windows/windows_platform.h"

namespace slau {

// The program's bytes go out as they are: no CR before each LF of a dump or of --help.
void PrepareStandardStreams() {
  for (const int fd : {0, 1, 2}) _setmode(fd, _O_BINARY);
}

// Ctrl+C, Ctrl+Break and a closed console window restore the console and remove a save's
// temporary file, in every edition.
void InstallSignalHandlers() {
  InstallConsoleControlHandler();
}

void RestoreConsoleNow() {
  RestoreWindowsConsoleNow();
}

bool StandardInputIsConsole() {
  DWORD mode = 0;
  return GetConsoleMode(GetStdHandle(STD_INPUT_HANDLE), &mode);
}

// The keys come from the console's own input when standard input gave the numbers.
void TakeKeyboardFromControllingTerminal() {
  const HANDLE console =
      CreateFileW(L"CONIN$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                  nullptr, OPEN_EXISTING, 0, nullptr);
  if (console != INVALID_HANDLE_VALUE) SetStdHandle(STD_INPUT_HANDLE, console);
}

bool HasGraphicalDisplay() {
  return false;
}

std::unique_ptr<Platform> CreateConsolePlatform(std::string& error) {
  return CreateWindowsConsolePlatform(error);
}

std::FILE* OpenRecordFile(const std::string& path) {
  const int fd = OpenFile(path, _O_WRONLY | _O_CREAT | _O_TRUNC);
  if (fd < 0) return nullptr;
  std::FILE* file = _fdopen(fd, "wb");
  if (!file) _close(fd);
  return file;
}

// The messages are compiled in; there is no window module.
std::string LocaleDirectory() {
  return {};
}

std::unique_ptr<Platform> OpenWindowPlatform(std::string& error) {
  error = messages::WindowNotBuiltIn();
  return nullptr;
}

}  // namespace slau
