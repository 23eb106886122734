#include "platform/headless/headless_platform.h"

#include "console/exit_status.h"
#include "console/runtime_error.h"
#include "platform/files/posix_files.h"

namespace slau {

Text HeadlessPlatform::NextKey() {
  throw ProcessEnd{kStatusNormal};
}

FileError HeadlessPlatform::RunProgramFile(const std::string& path) {
  if (const FileError error = CheckProgramFile(path); error != FileError::kOk) return error;
  Close();
  if (!outputs_written_) throw ProcessEnd{kStatusOutputFailed};
  const FileError error = ExecProgramFile(path);
  // Reached only when the exec failed: the run goes on, and its later Close has to write the
  // outputs again.
  closed_ = false;
  if (on_take_back_) on_take_back_();
  return error;
}

FileError HeadlessPlatform::ReadFile(const std::string& path, std::string& bytes) {
  return ReadWholeFile(path, bytes);
}

FileError HeadlessPlatform::WriteFile(const std::string& path, std::string_view bytes) {
  return WriteWholeFile(path, bytes);
}

void HeadlessPlatform::Close() {
  if (closed_) return;
  closed_ = true;
  if (on_close_ && last_presented_) outputs_written_ = on_close_(*last_presented_);
}

}  // namespace slau
