#include "platform/launch/launch.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <new>
#include <string>
#include <vector>

#include "console/dump/display_dump.h"
#include "console/exit_status.h"
#include "console/text/cp866.h"
#include "platform/common/posix_files.h"
#include "platform/entry/entry_files.h"
#include "platform/headless/dump_output.h"
#include "platform/headless/headless_platform.h"
#include "platform/keys/key_recorder.h"
#include "platform/keys/scripted_keys.h"
#include "platform/launch/command_line.h"
#include "platform/launch/key_sources.h"
#include "platform/launch/program_files.h"
#include "platform/launch/window_loader.h"
#include "platform/messages/messages.h"
#include "platform/messages/translation.h"
#include "platform/png/png_dump.h"
#include "platform/terminal/terminal_platform.h"
#include "platform/terminal/terminal_restore.h"
#include "shell/program.h"
#include "shell/run_program.h"

namespace slau {
namespace {

// One line on standard error; nothing more can be done when that fails.
void Say(std::string_view message) {
  WriteAll(STDERR_FILENO, messages::Line(message));
}

int Refuse(std::string_view message) {
  Say(message);
  return kStatusRefused;
}

// A standard stream closed when the program starts would be taken by the first file it opens,
// and a dump or a message would land there. A closed one gets /dev/null, opened against the
// stream's direction for standard input and output: writing the dump to a closed standard output
// then fails, and is reported, as it would without the stand-in.
void OccupyClosedStandardStreams() {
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

// An exception that nothing caught: the terminal first, then one line that says what it was,
// then the abort that such an end always was (its status and core dump).
[[noreturn]] void EndOnUncaughtException() {
  RestoreTerminalNow();
  try {
    std::string message = messages::InternalError("std::terminate without an exception");
    try {
      if (const std::exception_ptr exception = std::current_exception()) {
        std::rethrow_exception(exception);
      }
    } catch (const std::bad_alloc&) {
      message = messages::OutOfMemory();
    } catch (const std::exception& exception) {
      message = messages::InternalError(exception.what());
    } catch (...) {
      message = messages::InternalError("an exception of an unknown type");
    }
    Say(message);
  } catch (...) {
    // No memory left even for the message: the abort still says what happened.
  }
  std::abort();
}

// Standard input gave the numbers; the keyboard is the terminal the program was started from,
// when there is one. Without it standard input stays at its end: the window and headless runs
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

}  // namespace

int Launch(int argc, char** argv, const LaunchHooks& hooks) {
  OccupyClosedStandardStreams();
  std::set_terminate(EndOnUncaughtException);
  SetUpTranslation(LocaleDirectory());

  std::string error;
  const auto line = ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc), error);
  if (!line) return Refuse(error);
  if (line->help || line->version) {
    const std::string text = line->help ? messages::Help() : messages::Version();
    if (const int error_number = WriteAll(STDOUT_FILENO, text); error_number != 0) {
      Say(messages::CannotWriteHelp(error_number));
      return kStatusOutputFailed;
    }
    return kStatusNormal;
  }

  // The numbers of a file are typed first, before any scripted or real key.
  KeyQueue keys;
  if (line->entry_file == EntryFile::kPoints && !AddPointsFileKeys(line->entry_path, keys, error)) {
    return Refuse(error);
  }
  if (line->entry_file == EntryFile::kSystem && !AddSystemFileKeys(line->entry_path, keys, error)) {
    return Refuse(error);
  }
  if (line->entry_path == "-") TakeKeyboardFromControllingTerminal();
  if (!ReadKeySources(line->keys, keys, error)) return Refuse(error);

  // Opened before any console starts, so that a bad path stops the run with nothing drawn.
  std::FILE* record_file = nullptr;
  if (!line->record_path.empty()) {
    record_file = std::fopen(line->record_path.c_str(), "we");
    if (!record_file) {
      Say(messages::CannotWriteRecord(line->record_path, errno));
      return kStatusOutputFailed;
    }
  }

  bool output_failed = false;
  DumpOutput dump(line->dump_path);
  std::unique_ptr<Platform> base;
  ConsoleChoice choice = line->console;
  if (choice == ConsoleChoice::kDefault) {
    choice = isatty(STDIN_FILENO) ? ConsoleChoice::kTerminal : ConsoleChoice::kWindow;
  }
  switch (choice) {
    case ConsoleChoice::kHeadless:
      base = std::make_unique<HeadlessPlatform>(
          [&, png_path = line->dump_png_path](const Display& display) {
            bool written = true;
            std::string message;
            if (!dump.Write(DumpDisplay(display), message)) {
              Say(message);
              written = false;
            }
            if (!png_path.empty() && !WriteDisplayPng(display, png_path, message)) {
              Say(message);
              written = false;
            }
            if (!written) output_failed = true;
            return written;
          },
          [&] { dump.TakeBack(); });
      break;
    case ConsoleChoice::kTerminal:
      base = CreateTerminalPlatform(error);
      if (!base) return Refuse(error);
      break;
    case ConsoleChoice::kWindow:
    case ConsoleChoice::kDefault:
      if (line->console == ConsoleChoice::kDefault && !HasGraphicalDisplay()) {
        return Refuse(messages::NoTerminalAndNoDisplay());
      }
      base = OpenWindowPlatform(error);
      if (!base) return Refuse(error);
      break;
  }

  ScriptedKeys scripted(*base, std::move(keys));
  Platform* platform = &scripted;
  std::unique_ptr<KeyRecorder> recorder;
  if (record_file) {
    recorder = std::make_unique<KeyRecorder>(scripted, record_file);
    platform = recorder.get();
  }
  std::unique_ptr<Platform> wrapper;
  if (hooks.wrap_platform) {
    wrapper = hooks.wrap_platform(*platform);
    platform = wrapper.get();
  }

  auto program = std::make_unique<Program>(*platform);
  std::string report;
  const int status = RunProgram(*program, &report);
  // The platform is closed now (the terminal restored): what ended the run can be read.
  if (!report.empty()) Say(messages::FatalReport(Utf8FromCp866(report)));
  if (recorder && recorder->error_number() != 0) {
    Say(messages::CannotWriteRecord(line->record_path, recorder->error_number()));
    output_failed = true;
  }
  return output_failed ? kStatusOutputFailed : status;
}

}  // namespace slau
