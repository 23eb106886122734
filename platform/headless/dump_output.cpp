#include "platform/headless/dump_output.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "platform/files/posix_files.h"
#include "platform/messages/messages.h"

namespace slau {

bool DumpOutput::Write(std::string_view dump, std::string& message) {
  if (path_.empty()) {
    std::fflush(stdout);
    struct stat info {};
    const bool regular = fstat(STDOUT_FILENO, &info) == 0 && S_ISREG(info.st_mode);
    start_ = regular ? lseek(STDOUT_FILENO, 0, SEEK_CUR) : -1;
    if (const int error = WriteAll(STDOUT_FILENO, dump); error != 0) {
      message = messages::CannotWriteDump(messages::StandardOutput(), error);
      return false;
    }
    return true;
  }
  if (const int error = ReplaceOutputFile(path_, dump); error != 0) {
    message = messages::CannotWriteDump(path_, error);
    return false;
  }
  return true;
}

void DumpOutput::TakeBack() {
  if (!path_.empty() || start_ < 0) return;
  if (ftruncate(STDOUT_FILENO, start_) == 0) lseek(STDOUT_FILENO, start_, SEEK_SET);
  start_ = -1;
}

}  // namespace slau
