#include "platform/report/report_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "platform/files/posix_files.h"

namespace slau {

namespace {

// A pipe takes this much in one piece (PIPE_BUF on Linux).
constexpr std::size_t kBlockBytes = 4096;

}  // namespace

ReportFile::ReportFile(std::string path, ReportTiming timing)
    : path_(std::move(path)), timing_(timing) {}

ReportFile::~ReportFile() {
  if (fd_ > STDERR_FILENO) close(fd_);
}

void ReportFile::Append(std::string_view line) {
  if (error_number_ != 0) return;
  if (timing_ == ReportTiming::kEachLine) {
    Write(line);
    return;
  }
  if (timing_ == ReportTiming::kInBlocks && !held_.empty() &&
      held_.size() + line.size() > kBlockBytes) {
    Finish();
    timing_ = ReportTiming::kInBlocks;
  }
  held_ += line;
}

void ReportFile::Finish() {
  timing_ = ReportTiming::kEachLine;
  if (held_.empty() || error_number_ != 0) return;
  Write(held_);
  held_.clear();
}

void ReportFile::Write(std::string_view line) {
  if (fd_ < 0) {
    fd_ = path_ == "-" ? STDOUT_FILENO : OpenFile(path_, O_WRONLY | O_APPEND | O_CREAT);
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
