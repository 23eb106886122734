#include "platform/windows/windows_console.h"

#include "platform/files/pending_file.h"
#include "platform/messages/messages.h"

namespace slau {
namespace {

// The control handler cannot be handed an object: what it restores lives here, behind a lock
// that also keeps a frame from being written while the console is put back.
struct SavedConsole {
  HANDLE input = INVALID_HANDLE_VALUE;
  HANDLE output = INVALID_HANDLE_VALUE;
  DWORD input_mode = 0;
  DWORD output_mode = 0;
  UINT output_code_page = 0;
  bool open = false;
  std::string end_sequence;
};
SavedConsole saved;
SRWLOCK lock = SRWLOCK_INIT;

class Locked {
 public:
  Locked() { AcquireSRWLockExclusive(&lock); }
  ~Locked() { ReleaseSRWLockExclusive(&lock); }
  Locked(const Locked&) = delete;
  Locked& operator=(const Locked&) = delete;
};

// Keys one at a time with no echo; Ctrl+C stays the system's (a control event); resizes come
// as events. The output takes virtual-terminal sequences and does not wrap by itself.
constexpr DWORD kProgramInputMode = ENABLE_PROCESSED_INPUT | ENABLE_WINDOW_INPUT;
constexpr DWORD kProgramOutputMode =
    ENABLE_PROCESSED_OUTPUT | ENABLE_VIRTUAL_TERMINAL_PROCESSING | DISABLE_NEWLINE_AUTO_RETURN;

void WriteWhole(std::string_view bytes) {
  while (!bytes.empty()) {
    DWORD written = 0;
    if (!WriteFile(saved.output, bytes.data(), static_cast<DWORD>(bytes.size()), &written,
                   nullptr) ||
        written == 0) {
      return;
    }
    bytes.remove_prefix(written);
  }
}

// Under the lock.
void RestoreLocked(std::string_view end) {
  if (!saved.open) return;
  WriteWhole(end);
  SetConsoleMode(saved.input, saved.input_mode);
  SetConsoleMode(saved.output, saved.output_mode);
  SetConsoleOutputCP(saved.output_code_page);
  saved.open = false;
}

// Ends the process with the status the system gives a console program so stopped, once the
// console is restored (the main thread's frame, if one is being written, first).
BOOL WINAPI OnControlEvent(DWORD) {
  {
    Locked locked;
    RestoreLocked(saved.end_sequence);
  }
  RemovePendingFileNow();
  ExitProcess(STATUS_CONTROL_C_EXIT);
}

}  // namespace

bool TakeConsole(std::string& error) {
  const HANDLE input = GetStdHandle(STD_INPUT_HANDLE);
  const HANDLE output = GetStdHandle(STD_OUTPUT_HANDLE);
  DWORD input_mode = 0, output_mode = 0;
  if (!GetConsoleMode(input, &input_mode) || !GetConsoleMode(output, &output_mode)) {
    error = messages::NotATerminal();
    return false;
  }
  // Tried once here, and put back: a console that refuses it is not used at all.
  if (!SetConsoleMode(output, kProgramOutputMode)) {
    error = messages::ConsoleWithoutSequences();
    return false;
  }
  SetConsoleMode(output, output_mode);
  Locked locked;
  saved.input = input;
  saved.output = output;
  saved.input_mode = input_mode;
  saved.output_mode = output_mode;
  saved.output_code_page = GetConsoleOutputCP();
  return true;
}

void OpenConsoleScreen(std::string_view start, std::string_view end_sequence) {
  Locked locked;
  saved.end_sequence = end_sequence;
  // The modes as the console has them now: a program run in between may have changed them.
  GetConsoleMode(saved.input, &saved.input_mode);
  GetConsoleMode(saved.output, &saved.output_mode);
  saved.output_code_page = GetConsoleOutputCP();
  SetConsoleMode(saved.input, kProgramInputMode);
  SetConsoleMode(saved.output, kProgramOutputMode);
  SetConsoleOutputCP(CP_UTF8);
  saved.open = true;
  WriteWhole(start);
}

void CloseConsoleScreen(std::string_view end) {
  Locked locked;
  RestoreLocked(end);
}

void RestoreConsoleScreenNow() {
  Locked locked;
  RestoreLocked(saved.end_sequence);
}

void WriteToConsole(std::string_view bytes) {
  Locked locked;
  if (saved.open) WriteWhole(bytes);
}

ConsoleSize ConsoleWindowSize() {
  CONSOLE_SCREEN_BUFFER_INFO info{};
  if (!GetConsoleScreenBufferInfo(saved.output, &info)) return {};
  return {info.srWindow.Bottom - info.srWindow.Top + 1,
          info.srWindow.Right - info.srWindow.Left + 1};
}

HANDLE ConsoleInputHandle() {
  return saved.input;
}

void InstallConsoleControlHandler() {
  SetConsoleCtrlHandler(OnControlEvent, TRUE);
}

}  // namespace slau
