// File access and the start of the follow-on program on Windows. Names are UTF-8 inside the
// program and UTF-16 for the system, so that any name works whatever the code page; every file
// is opened in binary mode (no CR before LF) and never inherited.

#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#include <windows.h>

#include <cerrno>
#include <string>

#include "platform/files/posix_files.h"
#include "platform/files/windows/utf16.h"

namespace slau {
namespace {

std::wstring Wide(const std::string& path) {
  const std::u16string utf16 = Utf16FromUtf8(path);
  return std::wstring(utf16.begin(), utf16.end());
}

// The errno that stands for a system error, for the messages that take one.
int ErrnoOfWindowsError(DWORD error) {
  switch (error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
      return ENOENT;
    case ERROR_TOO_MANY_OPEN_FILES:
      return EMFILE;
    case ERROR_INVALID_NAME:
    case ERROR_BAD_PATHNAME:
    case ERROR_FILENAME_EXCED_RANGE:
      return EINVAL;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
      return ENOSPC;
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS:
      return EEXIST;
    default:
      return EACCES;
  }
}

FileError FileErrorOfWindowsError(DWORD error) {
  return FileErrorFromErrno(ErrnoOfWindowsError(error));
}

class Handle {
 public:
  explicit Handle(HANDLE handle) : handle_(handle) {}
  ~Handle() {
    if (valid()) CloseHandle(handle_);
  }
  Handle(const Handle&) = delete;
  Handle& operator=(const Handle&) = delete;
  bool valid() const { return handle_ != INVALID_HANDLE_VALUE && handle_ != nullptr; }
  HANDLE get() const { return handle_; }
  // Closes now; false when the system reported an error.
  bool Close() {
    const bool closed = CloseHandle(handle_);
    handle_ = INVALID_HANDLE_VALUE;
    return closed;
  }

 private:
  HANDLE handle_;
};

// 0, or the errno of the first write that failed.
int WriteAllToHandle(HANDLE handle, std::string_view bytes) {
  while (!bytes.empty()) {
    DWORD written = 0;
    const DWORD chunk = bytes.size() > (1u << 30) ? (1u << 30) : static_cast<DWORD>(bytes.size());
    if (!WriteFile(handle, bytes.data(), chunk, &written, nullptr)) {
      return ErrnoOfWindowsError(GetLastError());
    }
    if (written == 0) return ENOSPC;
    bytes.remove_prefix(written);
  }
  return 0;
}

}  // namespace

int OpenFile(const std::string& path, int flags, int mode) {
  const int permissions = (mode & 0222) ? _S_IREAD | _S_IWRITE : _S_IREAD;
  return _wopen(Wide(path).c_str(), flags | _O_BINARY | _O_NOINHERIT, permissions);
}

FileError ReadWholeFile(const std::string& path, std::string& bytes, std::size_t most_bytes) {
  const Handle file(CreateFileW(Wide(path).c_str(), GENERIC_READ,
                                FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file.valid()) return FileErrorOfWindowsError(GetLastError());
  // Only a file on a disk will do: a pipe or a device is refused.
  if (GetFileType(file.get()) != FILE_TYPE_DISK) return FileError::kAccessDenied;
  bytes.clear();
  char buffer[65536];
  while (bytes.size() < most_bytes) {
    const DWORD wanted = static_cast<DWORD>(std::min(sizeof buffer, most_bytes - bytes.size()));
    DWORD count = 0;
    if (!ReadFile(file.get(), buffer, wanted, &count, nullptr)) {
      return FileErrorOfWindowsError(GetLastError());
    }
    if (count == 0) break;
    bytes.append(buffer, count);
  }
  return FileError::kOk;
}

// On a console the bytes are UTF-8 text and go as characters, so that they show right in any
// code page; elsewhere they go as they are.
int WriteAll(int fd, std::string_view bytes) {
  const HANDLE handle = reinterpret_cast<HANDLE>(_get_osfhandle(fd));
  if (handle == INVALID_HANDLE_VALUE) return EBADF;
  DWORD mode = 0;
  if (GetConsoleMode(handle, &mode)) {
    const std::wstring text = Wide(std::string(bytes));
    DWORD written = 0;
    for (std::size_t pos = 0; pos < text.size(); pos += written) {
      const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(text.size() - pos, 16384));
      if (!WriteConsoleW(handle, text.data() + pos, chunk, &written, nullptr) || written == 0) {
        return ErrnoOfWindowsError(GetLastError());
      }
    }
    return 0;
  }
  return WriteAllToHandle(handle, bytes);
}

int WriteNewFile(const std::string& path, std::string_view bytes) {
  const std::wstring name = Wide(path);
  Handle file(CreateFileW(name.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                          FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file.valid()) return ErrnoOfWindowsError(GetLastError());
  int error_number = WriteAllToHandle(file.get(), bytes);
  if (!file.Close() && error_number == 0) error_number = ErrnoOfWindowsError(GetLastError());
  if (error_number != 0) DeleteFileW(name.c_str());
  return error_number;
}

namespace {

// Whether a save may replace what the name stands for now: nothing, or a file that may be
// written (a read-only one stays as it is).
FileError CheckReplaceable(const std::wstring& name) {
  const DWORD attributes = GetFileAttributesW(name.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) {
    const DWORD error = GetLastError();
    return error == ERROR_FILE_NOT_FOUND ? FileError::kOk : FileErrorOfWindowsError(error);
  }
  if (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_READONLY)) {
    return FileError::kAccessDenied;
  }
  return FileError::kOk;
}

// Creates a new file beside the name, which only this process knows.
HANDLE CreateFileBeside(const std::wstring& name, std::wstring& created, DWORD& error) {
  const std::size_t slash = name.find_last_of(L"/\\:");
  const std::wstring folder = slash == std::wstring::npos ? L"" : name.substr(0, slash + 1);
  const std::wstring base = slash == std::wstring::npos ? name : name.substr(slash + 1);
  for (int attempt = 0; attempt < 100; ++attempt) {
    created = folder + L"." + base + L"." + std::to_wstring(GetCurrentProcessId()) + L"." +
              std::to_wstring(attempt);
    const HANDLE file = CreateFileW(created.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
    error = file == INVALID_HANDLE_VALUE ? GetLastError() : 0;
    if (file != INVALID_HANDLE_VALUE || error != ERROR_FILE_EXISTS) return file;
  }
  return INVALID_HANDLE_VALUE;
}

// Writes the bytes to a new file beside the name and moves it over the name once complete; an
// errno value, 0 when it worked.
int ReplaceBeside(const std::wstring& name, std::string_view bytes) {
  std::wstring created;
  DWORD error = 0;
  Handle file(CreateFileBeside(name, created, error));
  if (!file.valid()) return ErrnoOfWindowsError(error);
  int error_number = WriteAllToHandle(file.get(), bytes);
  if (!file.Close() && error_number == 0) error_number = ErrnoOfWindowsError(GetLastError());
  if (error_number == 0 && !MoveFileExW(created.c_str(), name.c_str(), MOVEFILE_REPLACE_EXISTING)) {
    error_number = ErrnoOfWindowsError(GetLastError());
  }
  if (error_number != 0) DeleteFileW(created.c_str());
  return error_number;
}

}  // namespace

// The bytes go to a new file in the same folder, which replaces the name only once every byte
// was written: a save that fails leaves the file that was there as it was.
FileError WriteWholeFile(const std::string& path, std::string_view bytes) {
  const std::wstring name = Wide(path);
  if (const FileError error = CheckReplaceable(name); error != FileError::kOk) return error;
  return FileErrorFromErrno(ReplaceBeside(name, bytes));
}

int ReplaceOutputFile(const std::string& path, std::string_view bytes) {
  const std::wstring name = Wide(path);
  const DWORD attributes = GetFileAttributesW(name.c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES) {
    if (attributes & FILE_ATTRIBUTE_DIRECTORY) return EISDIR;
    if (attributes & FILE_ATTRIBUTE_READONLY) return EACCES;  // a read-only file stays
  }
  return ReplaceBeside(name, bytes);
}

FileError CheckProgramFile(const std::string& path) {
  if (path.empty()) return FileError::kBadName;
  const DWORD attributes = GetFileAttributesW(Wide(path).c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) return FileErrorOfWindowsError(GetLastError());
  if (attributes & FILE_ATTRIBUTE_DIRECTORY) return FileError::kAccessDenied;
  return FileError::kOk;
}

// Starts the program of the file (a relative name from the current folder, never searched for
// elsewhere) on the same console, waits for it and ends with its status, as a replacement of
// the process would. Ctrl+C while it runs is the program's: this process waits on.
FileError ExecProgramFile(const std::string& path) {
  wchar_t full[MAX_PATH * 4];
  const DWORD length = GetFullPathNameW(Wide(path).c_str(), std::size(full), full, nullptr);
  if (length == 0 || length >= std::size(full)) return FileError::kBadName;
  const std::wstring file_name = std::wstring(full).substr(std::wstring(full).rfind(L'\\') + 1);
  std::wstring command_line = L"\"" + file_name + L"\"";
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  if (!CreateProcessW(full, command_line.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr,
                      &startup, &process)) {
    const DWORD error = GetLastError();
    return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND ? FileError::kNotFound
           : error == ERROR_NOT_ENOUGH_MEMORY                             ? FileError::kTooManyFiles
                                              : FileError::kAccessDenied;
  }
  CloseHandle(process.hThread);
  SetConsoleCtrlHandler(nullptr, TRUE);
  WaitForSingleObject(process.hProcess, INFINITE);
  DWORD status = 0;
  GetExitCodeProcess(process.hProcess, &status);
  ExitProcess(status);
}

}  // namespace slau
