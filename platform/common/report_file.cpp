#include "platform/common/report_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "platform/common/posix_files.h"

namespace slau {

ReportFile::ReportFile(std::string path, bool hold_lines)
    : path_(std::move(path)), hold_lines_(hold_lines) {}

ReportFile::~ReportFile() {
  if (fd_ > STDERR_FILENO) close(fd_);
}

void ReportFile::Append(std::string_view line) {
  if (error_number_ != 0) return;
  if (hold_lines_) {
    held_ += line;
    return;
  }
  Write(line);
}

void ReportFile::Finish() {
  hold_lines_ = false;
  std::string held;
  held.swap(held_);
  // Line by line, each in its write, as they would have gone.
  for (std::size_t start = 0; start < held.size() && error_number_ == 0;) {
    const std::size_t end = held.find('\n', start) + 1;
    Write(std::string_view(held).substr(start, end - start));
    start = end;
  }
}

void ReportFile::Write(std::string_view line) {
  if (fd_ < 0) {
    fd_ = path_ == "-"
              ? STDOUT_FILENO
              : open(path_.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NOCTTY, 0666);
    if (fd_ < 0) {
      error_number_ = errno;
      return;
    }
  }
  ssize_t written;
  do {
    written = write(fd_, line.data(), line.size());
  } while (written < 0 && errno == EINTR);
  if (written < 0) {
    error_number_ = errno;
    return;
  }
  // Only a signal or a full disk stops a write short: the rest goes after it.
  if (static_cast<std::size_t>(written) < line.size()) {
    error_number_ = WriteAll(fd_, line.substr(static_cast<std::size_t>(written)));
  }
}

}  // namespace slau
