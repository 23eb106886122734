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

  Text PollKey() override { return Record(inner_.PollKey()); }
  Text NextKey() override { return Record(inner_.NextKey()); }
  FileError RunProgramFile(const std::string& path) override;
  void Close() override;

 private:
  Text Record(Text key);

  std::FILE* file_;
};

}  // namespace slau
