#pragma once
// Writes every key the program reads, in key notation, so that a session can be replayed.

#include <cstdio>
#include <string>

#include "console/platform.h"

namespace slau {

class KeyRecorder : public Platform {
 public:
  // Takes ownership of the open file.
  KeyRecorder(Platform& inner, std::FILE* file) : inner_(inner), file_(file) {}
  ~KeyRecorder() override;
  KeyRecorder(const KeyRecorder&) = delete;
  KeyRecorder& operator=(const KeyRecorder&) = delete;

  void Present(const Display& display) override { inner_.Present(display); }
  Text PollKey() override { return Record(inner_.PollKey()); }
  Text NextKey() override { return Record(inner_.NextKey()); }
  void DiscardTypedKeys() override { inner_.DiscardTypedKeys(); }
  void Pause(int milliseconds) override { inner_.Pause(milliseconds); }
  FileError RunProgramFile(const std::string& path) override;
  FileError ReadFile(const std::string& path, std::string& bytes) override {
    return inner_.ReadFile(path, bytes);
  }
  FileError WriteFile(const std::string& path, std::string_view bytes) override {
    return inner_.WriteFile(path, bytes);
  }
  void Close() override;

 private:
  Text Record(Text key);

  Platform& inner_;
  std::FILE* file_;
};

}  // namespace slau
