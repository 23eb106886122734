#include "platform/common/posix_files.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>

#include <vector>

namespace slau {

FileError FileErrorFromErrno(int error_number) {
  switch (error_number) {
    case 0:
      return FileError::kOk;
    case ENOENT:
    case ENOTDIR:
      return FileError::kNotFound;
    case EMFILE:
    case ENFILE:
      return FileError::kTooManyFiles;
    case ENAMETOOLONG:
    case EINVAL:
    case EILSEQ:
      return FileError::kBadName;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
      return FileError::kDiskFull;
    default:
      // EACCES, EPERM, EISDIR, ENOEXEC, EROFS and the rest: the file is there but refused.
      return FileError::kAccessDenied;
  }
}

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
  execv(relative.c_str(), argv.data());
  const int error_number = errno;
  // The file was there when it was checked: "not found" now means that what it needs to run is
  // missing (the interpreter of its #! line, say). That is a file that cannot be run, as is one
  // the system does not know how to start.
  struct stat info {};
  if ((error_number == ENOENT || error_number == ENOTDIR) && stat(path.c_str(), &info) == 0) {
    return FileError::kAccessDenied;
  }
  return FileErrorFromErrno(error_number);
}

namespace {

// Opens a file to be read or written whole. Only a regular file will do: a directory, a named
// pipe or a device is refused, and O_NONBLOCK keeps the open of a pipe from waiting for the
// other end (on a regular file it changes nothing).
int OpenRegularFile(const std::string& path, int flags, FileError& error) {
  const int fd = open(path.c_str(), flags | O_NONBLOCK | O_CLOEXEC, 0666);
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

FileError ReadWholeFile(const std::string& path, std::string& bytes) {
  FileError error = FileError::kOk;
  const int fd = OpenRegularFile(path, O_RDONLY, error);
  if (fd < 0) return error;
  bytes.clear();
  char buffer[65536];
  for (;;) {
    const ssize_t count = read(fd, buffer, sizeof buffer);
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

FileError WriteWholeFile(const std::string& path, std::string_view bytes) {
  const FileSizeSignalIgnored file_size_signal_ignored;
  FileError error = FileError::kOk;
  const int fd = OpenRegularFile(path, O_WRONLY | O_CREAT | O_TRUNC, error);
  if (fd < 0) return error;
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t count = write(fd, bytes.data() + done, bytes.size() - done);
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0) {
      const int error_number = count < 0 ? errno : ENOSPC;
      close(fd);
      return FileErrorFromErrno(error_number);
    }
    done += static_cast<std::size_t>(count);
  }
  if (close(fd) != 0) return FileErrorFromErrno(errno);
  return FileError::kOk;
}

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

}  // namespace slau
