#include "platform/common/key_recorder.h"

#include "console/key_notation.h"

namespace slau {

KeyRecorder::~KeyRecorder() {
  if (file_) std::fclose(file_);
}

Text KeyRecorder::Record(Text key) {
  if (!key.empty() && file_) {
    std::string notation = FormatKeyNotation(key);
    // One line per Enter keeps a recording readable; line ends are skipped when it is replayed.
    if (key == "\r") notation += '\n';
    std::fputs(notation.c_str(), file_);
    std::fflush(file_);
  }
  return key;
}

FileError KeyRecorder::RunProgramFile(const std::string& path) {
  if (file_) std::fflush(file_);
  return inner_.RunProgramFile(path);
}

void KeyRecorder::Close() {
  if (file_) {
    std::fclose(file_);
    file_ = nullptr;
  }
  inner_.Close();
}

}  // namespace slau
