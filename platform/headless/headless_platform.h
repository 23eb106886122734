#pragma once
// A console in memory: no real keys ever arrive. When the program waits for a key and none is
// left, the run ends (status 0); the display it ended on goes to the close handler.

#include <functional>
#include <string>

#include "console/platform.h"

namespace slau {

class HeadlessPlatform : public Platform {
 public:
  using CloseHandler = std::function<void(const Display&)>;
  explicit HeadlessPlatform(CloseHandler on_close = {}) : on_close_(std::move(on_close)) {}

  // The display belongs to the console, which outlives the platform's use of it.
  void Present(const Display& display) override { last_presented_ = &display; }
  Text PollKey() override { return {}; }
  Text NextKey() override;
  void DiscardTypedKeys() override {}
  void Pause(int) override {}
  FileError RunProgramFile(const std::string& path) override;
  FileError ReadFile(const std::string& path, std::string& bytes) override;
  FileError WriteFile(const std::string& path, std::string_view bytes) override;
  void Close() override;

 private:
  CloseHandler on_close_;
  const Display* last_presented_ = nullptr;
  bool closed_ = false;
};

}  // namespace slau
