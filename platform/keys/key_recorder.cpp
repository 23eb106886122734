#include "platform/keys/key_recorder.h"

#include <cerrno>

#include "console/exit_status.h"
#include "console/runtime_error.h"
#include "console/text/key_notation.h"

namespace slau {

KeyRecorder::~KeyRecorder() {
  if (file_) std::fclose(file_);
}

Text KeyRecorder::Record(Text key) {
  if (!key.empty() && file_ && error_number_ == 0) {
    std::string notation = FormatKeyNotation(key);
    // One line per Enter keeps a recording readable; line ends are skipped when it is replayed.
    if (key == "\r") notation += '\n';
    if (std::fputs(notation.c_str(), file_) == EOF) error_number_ = errno;
    Flush();
  }
  return key;
}

void KeyRecorder::Flush() {
  if (file_ && error_number_ == 0 && std::fflush(file_) != 0) error_number_ = errno;
}

FileError KeyRecorder::RunProgramFile(const std::string& path) {
  Flush();
  if (error_number_ != 0) throw ProcessEnd{kStatusOutputFailed};
  return inner_.RunProgramFile(path);
}

void KeyRecorder::Close() {
  if (file_) {
    if (std::fclose(file_) != 0 && error_number_ == 0) error_number_ = errno;
    file_ = nullptr;
  }
  inner_.Close();
}

}  // namespace slau
