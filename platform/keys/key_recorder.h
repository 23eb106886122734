#pragma once
// Writes every key the program reads, in key notation, so that a session can be replayed.

#include <cstdio>
#include <string>

#include "platform/common/forwarding_platform.h"

namespace slau {

class KeyRecorder : public ForwardingPlatform {
 public:
  // Takes ownership of the open file.
  KeyRecorder(Platform& inner, std::FILE* file) : ForwardingPlatform(inner), file_(file) {}
  ~KeyRecorder() override;
  KeyRecorder(const KeyRecorder&) = delete;
  KeyRecorder& operator=(const KeyRecorder&) = delete;

  Text NextKey() override { return Record(inner_.NextKey()); }
  // A record that could not be written whole ends the run (ProcessEnd with kStatusOutputFailed)
  // instead of the hand-over, whose program would take the exit status.
  FileError RunProgramFile(const std::string& path) override;
  void Close() override;

  // 0 while every key has been written, else the errno of the first write that failed; the
  // record stops there.
  int error_number() const { return error_number_; }

 private:
  Text Record(Text key);
  void Flush();

  std::FILE* file_;
  int error_number_ = 0;
};

}  // namespace slau
