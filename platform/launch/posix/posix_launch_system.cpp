#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>

#include "platform/launch/launch_system.h"
#include "platform/terminal/terminal_platform.h"
#include "platform/terminal/terminal_restore.h"

namespace slau {

// A standard stream closed when the program starts would be taken by the first file it opens,
// and a dump or a message would land there. A closed one gets /dev/null, opened against the
// stream's direction for standard input and output: writing the dump to a closed standard output
// then fails, and is reported, as it would without the stand-in.
void PrepareStandardStreams() {
  // A file-size limit makes a write fail with EFBIG, reported like a full disk, instead of
  // ending the process with the file half-written.
  std::signal(SIGXFSZ, SIG_IGN);
  const struct {
    int fd;
    int flags;
  } streams[] = {{STDIN_FILENO, O_WRONLY}, {STDOUT_FILENO, O_RDONLY}, {STDERR_FILENO, O_WRONLY}};
  for (const auto& stream : streams) {
    if (fcntl(stream.fd, F_GETFD) != -1 || errno != EBADF) continue;
    const int fd = open("/dev/null", stream.flags);
    if (fd >= 0 && fd != stream.fd) {
      dup2(fd, stream.fd);
      close(fd);
    }
  }
}

void RestoreConsoleNow() {
  RestoreTerminalNow();
}

bool StandardInputIsConsole() {
  return isatty(STDIN_FILENO);
}

// Without a controlling terminal standard input stays at its end: the window and headless runs
// need no keyboard there.
void TakeKeyboardFromControllingTerminal() {
  const int fd = open("/dev/tty", O_RDONLY | O_NOCTTY);
  if (fd < 0) return;
  if (fd != STDIN_FILENO) {
    dup2(fd, STDIN_FILENO);
    close(fd);
  }
}

bool HasGraphicalDisplay() {
  const char* x_display = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  return (x_display && *x_display) || (wayland && *wayland);
}

void InstallSignalHandlers() {
  InstallTerminalSignalHandlers();
}

std::unique_ptr<Platform> CreateConsolePlatform(std::string& error) {
  return CreateTerminalPlatform(error);
}

std::FILE* OpenRecordFile(const std::string& path) {
  return std::fopen(path.c_str(), "we");
}

}  // namespace slau
