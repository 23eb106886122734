#include "platform/files/posix_files.h"

#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/files/pending_file.h"

namespace slau {

FileError CheckProgramFile(const std::string& path) {
  if (path.empty()) return FileError::kBadName;
  struct stat info {};
  if (stat(path.c_str(), &info) != 0) return FileErrorFromErrno(errno);
  if (!S_ISREG(info.st_mode)) return FileError::kAccessDenied;
  if (access(path.c_str(), X_OK) != 0) return FileErrorFromErrno(errno);
  return FileError::kOk;
}

FileError ExecProgramFile(const std::string& path) {
  // A name without a slash would be searched for in PATH by some exec calls; this one never.
  const std::string relative = path.find('/') == std::string::npos ? "./" + path : path;
  std::vector<char*> argv{const_cast<char*>(relative.c_str()), nullptr};
  // The program handed over to gets the file-size limit's ordinary effect, not this one's.
  struct sigaction file_size {
  }, ours{};
  file_size.sa_handler = SIG_DFL;
  sigemptyset(&file_size.sa_mask);
  sigaction(SIGXFSZ, &file_size, &ours);
  execv(relative.c_str(), argv.data());
  const int error_number = errno;
  sigaction(SIGXFSZ, &ours, nullptr);
  // The file was there when it was checked: "not found" now means that what it needs to run is
  // missing (the interpreter of its #! line, say). That is a file that cannot be run, as is one
  // the system does not know how to start.
  struct stat info {};
  if ((error_number == ENOENT || error_number == ENOTDIR) && stat(path.c_str(), &info) == 0) {
    return FileError::kAccessDenied;
  }
  return FileErrorFromErrno(error_number);
}

int OpenFile(const std::string& path, int flags, int mode) {
  // A terminal named as a file is written to, never made the program's controlling terminal.
  return open(path.c_str(), flags | O_CLOEXEC | O_NOCTTY, mode);
}

namespace {

// Opens a file to be read. Only a regular file will do: a directory, a named pipe or a device is
// refused, and O_NONBLOCK keeps the open of a pipe from waiting for a writer (on a regular file
// it changes nothing).
int OpenRegularFile(const std::string& path, FileError& error) {
  const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    error = FileErrorFromErrno(errno);
    return -1;
  }
  struct stat info {};
  if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    close(fd);
    error = FileError::kAccessDenied;
    return -1;
  }
  return fd;
}

}  // namespace

FileError ReadWholeFile(const std::string& path, std::string& bytes, std::size_t most_bytes) {
  FileError error = FileError::kOk;
  const int fd = OpenRegularFile(path, error);
  if (fd < 0) return error;
  bytes.clear();
  char buffer[65536];
  while (bytes.size() < most_bytes) {
    const ssize_t count = read(fd, buffer, std::min(sizeof buffer, most_bytes - bytes.size()));
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) {
      const int error_number = errno;
      close(fd);
      return FileErrorFromErrno(error_number);
    }
    if (count == 0) break;
    bytes.append(buffer, static_cast<std::size_t>(count));
  }
  close(fd);
  return FileError::kOk;
}

namespace {

// A write past the file-size limit raises SIGXFSZ, which by default ends the process at once.
// While this is alive the signal is ignored, so the write fails with EFBIG instead and the file
// is reported as not fitting, like a full disk.
class FileSizeSignalIgnored {
 public:
  FileSizeSignalIgnored() {
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    sigaction(SIGXFSZ, &ignore, &previous_);
  }
  ~FileSizeSignalIgnored() { sigaction(SIGXFSZ, &previous_, nullptr); }
  FileSizeSignalIgnored(const FileSizeSignalIgnored&) = delete;
  FileSizeSignalIgnored& operator=(const FileSizeSignalIgnored&) = delete;

 private:
  struct sigaction previous_ {};
};

}  // namespace

int WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t count = write(fd, bytes.data(), bytes.size());
    if (count < 0 && errno == EINTR) continue;
    if (count < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
      // A descriptor shared with a non-blocking reader: wait until it takes more.
      pollfd output{fd, POLLOUT, 0};
      if (poll(&output, 1, -1) >= 0 || errno == EINTR) continue;
      return errno;
    }
    if (count < 0) return errno;
    if (count == 0) return ENOSPC;
    bytes.remove_prefix(static_cast<std::size_t>(count));
  }
  return 0;
}

namespace {

// What the name stands for now, and whether a save may replace it: a regular file that may be
// written (so that a read-only picture stays as it is) and a symbolic link (replaced itself,
// never followed); nothing else. Gives the mode the new file keeps, or 0 for a new name.
FileError CheckReplaceable(const std::string& path, mode_t& mode) {
  mode = 0;
  struct stat info {};
  if (lstat(path.c_str(), &info) != 0) {
    return errno == ENOENT ? FileError::kOk : FileErrorFromErrno(errno);
  }
  if (S_ISLNK(info.st_mode)) return FileError::kOk;
  if (!S_ISREG(info.st_mode)) return FileError::kAccessDenied;
  if (faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0) return FileErrorFromErrno(errno);
  mode = info.st_mode & 07777;
  return FileError::kOk;
}

// The process number of a file beside the name that a save of it was writing (".NAME.PID.N"),
// or 0 when the entry is no such file.
pid_t WriterOf(std::string_view entry, std::string_view name) {
  const std::string prefix = "." + std::string(name) + ".";
  if (!entry.starts_with(prefix)) return 0;
  entry.remove_prefix(prefix.size());
  const std::size_t dot = entry.find('.');
  if (dot == 0 || dot == std::string_view::npos || dot + 1 == entry.size()) return 0;
  const auto digits = [](std::string_view text) {
    return text.find_first_not_of("0123456789") == std::string_view::npos;
  };
  if (!digits(entry.substr(0, dot)) || !digits(entry.substr(dot + 1)) || dot > 9) return 0;
  return static_cast<pid_t>(std::stol(std::string(entry.substr(0, dot))));
}

// What a save killed without a chance to clean up (SIGKILL, a power loss) left beside the name:
// files of processes that no longer exist, removed before this save writes its own.
void RemoveLeftoversBeside(const std::string& directory, const std::string& name) {
  DIR* entries = opendir(directory.empty() ? "." : directory.c_str());
  if (!entries) return;
  while (const dirent* entry = readdir(entries)) {
    const pid_t writer = WriterOf(entry->d_name, name);
    if (writer <= 0 || writer == getpid()) continue;
    if (kill(writer, 0) != 0 && errno == ESRCH) unlink((directory + entry->d_name).c_str());
  }
  closedir(entries);
}

// Creates a new file beside the name, which only this process knows; -1 with the error.
int CreateFileBeside(const std::string& path, std::string& created, int& error_number) {
  const std::size_t slash = path.rfind('/');
  const std::string directory = slash == std::string::npos ? "" : path.substr(0, slash + 1);
  const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  RemoveLeftoversBeside(directory, name);
  for (int attempt = 0; attempt < 100; ++attempt) {
    created =
        directory + "." + name + "." + std::to_string(getpid()) + "." + std::to_string(attempt);
    // Noted before it exists: a signal between the open and the note would leave it behind.
    NotePendingFile(created);
    const int fd =
        open(created.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd >= 0) {
      error_number = 0;
      return fd;
    }
    error_number = errno;
    ForgetPendingFile();
    if (error_number != EEXIST) return -1;
  }
  return -1;
}

}  // namespace

int WriteNewFile(const std::string& path, std::string_view bytes) {
  const FileSizeSignalIgnored file_size_signal_ignored;
  const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
  if (fd < 0) return errno;
  NotePendingFile(path);  // created just now: a kill while it is written removes it
  int error_number = WriteAll(fd, bytes);
  if (close(fd) != 0 && error_number == 0) error_number = errno;
  if (error_number != 0) unlink(path.c_str());
  ForgetPendingFile();
  return error_number;
}

namespace {

// Writes the bytes to a new file beside the name and renames it over the name; errno or 0.
// mode: the permissions the new file gets, 0 for the default ones.
int ReplaceBeside(const std::string& path, std::string_view bytes, mode_t mode) {
  std::string created;
  int error_number = 0;
  const int fd = CreateFileBeside(path, created, error_number);
  if (fd < 0) return error_number;
  error_number = WriteAll(fd, bytes);
  if (error_number == 0 && mode != 0 && fchmod(fd, mode) != 0) error_number = errno;
  if (close(fd) != 0 && error_number == 0) error_number = errno;
  if (error_number == 0 && rename(created.c_str(), path.c_str()) != 0) error_number = errno;
  if (error_number != 0) unlink(created.c_str());
  ForgetPendingFile();
  return error_number;
}

}  // namespace

int ReplaceOutputFile(const std::string& path, std::string_view bytes) {
  const FileSizeSignalIgnored file_size_signal_ignored;
  struct stat info {};
  const bool exists = stat(path.c_str(), &info) == 0;
  if (exists && !S_ISREG(info.st_mode)) {
    // A device or a pipe (/dev/null, /dev/stdout) is written as it is: it holds no earlier
    // file to keep.
    const int fd = open(path.c_str(), O_WRONLY | O_CLOEXEC);
    if (fd < 0) return errno;
    int error_number = WriteAll(fd, bytes);
    if (close(fd) != 0 && error_number == 0) error_number = errno;
    return error_number;
  }
  if (exists && access(path.c_str(), W_OK) != 0) return errno;  // a read-only file stays
  // A symbolic link is followed, as an ordinary open would: the file it names is replaced.
  std::string target = path;
  if (exists) {
    if (char* resolved = realpath(path.c_str(), nullptr)) {
      target = resolved;
      std::free(resolved);
    }
  }
  return ReplaceBeside(target, bytes, exists ? (info.st_mode & 07777) : 0);
}

// The bytes go to a new file in the same directory, which replaces the name only once every
// byte was written: a save that fails (a full disk, a file-size limit) leaves the file that was
// there as it was. No fsync: the pictures are the last graph's, rewritten by every graph, two
// syncs per graph would cost more than drawing it, and a power loss right after a save leaves
// at worst a short file, which the loader reads as far as it goes.
FileError WriteWholeFile(const std::string& path, std::string_view bytes) {
  const FileSizeSignalIgnored file_size_signal_ignored;
  mode_t mode = 0;
  if (const FileError error = CheckReplaceable(path, mode); error != FileError::kOk) return error;
  return FileErrorFromErrno(ReplaceBeside(path, bytes, mode));
}

}  // namespace slau
