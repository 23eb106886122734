#pragma once
// Delivers scripted keys before any real key of the platform underneath. Scripted keys count as
// typed at the moment they are read, so discarding typed keys leaves them in place.

#include <deque>
#include <vector>

#include "console/platform.h"

namespace slau {

class ScriptedKeys : public Platform {
 public:
  ScriptedKeys(Platform& inner, const std::vector<Text>& keys)
      : inner_(inner), keys_(keys.begin(), keys.end()) {}

  void Present(const Display& display) override { inner_.Present(display); }
  Text PollKey() override { return keys_.empty() ? inner_.PollKey() : Pop(); }
  Text NextKey() override { return keys_.empty() ? inner_.NextKey() : Pop(); }
  void DiscardTypedKeys() override { inner_.DiscardTypedKeys(); }
  void Pause(int milliseconds) override { inner_.Pause(milliseconds); }
  FileError RunProgramFile(const std::string& path) override { return inner_.RunProgramFile(path); }
  FileError ReadFile(const std::string& path, std::string& bytes) override {
    return inner_.ReadFile(path, bytes);
  }
  FileError WriteFile(const std::string& path, std::string_view bytes) override {
    return inner_.WriteFile(path, bytes);
  }
  void Close() override { inner_.Close(); }

 private:
  Text Pop() {
    Text key = std::move(keys_.front());
    keys_.pop_front();
    return key;
  }

  Platform& inner_;
  std::deque<Text> keys_;
};

}  // namespace slau
