#pragma once
// A console in memory: no real keys ever arrive. When the program waits for a key and none is
// left, the run ends (status 0); the display it ended on goes to the close handler.

#include <functional>
#include <string>

#include "console/platform.h"

namespace slau {

class HeadlessPlatform : public Platform {
 public:
  // Writes what the run leaves behind (its dump); false when that could not be written.
  using CloseHandler = std::function<bool(const Display&)>;
  // The hand-over failed after the close: what the close wrote is to be taken back, since the
  // run goes on and will close again.
  using TakeBackHandler = std::function<void()>;

  explicit HeadlessPlatform(CloseHandler on_close = {}, TakeBackHandler on_take_back = {})
      : on_close_(std::move(on_close)), on_take_back_(std::move(on_take_back)) {}

  // The display belongs to the console, which outlives the platform's use of it.
  void Present(const Display& display) override { last_presented_ = &display; }
  Text NextKey() override;
  void DiscardTypedKeys() override {}
  void Pause(int) override {}
  // An output that could not be written at the close before the hand-over ends the run
  // (ProcessEnd with kStatusOutputFailed) instead.
  FileError RunProgramFile(const std::string& path) override;
  FileError ReadFile(const std::string& path, std::string& bytes) override;
  FileError WriteFile(const std::string& path, std::string_view bytes) override;
  void Close() override;

 private:
  CloseHandler on_close_;
  TakeBackHandler on_take_back_;
  const Display* last_presented_ = nullptr;
  bool closed_ = false;
  bool outputs_written_ = true;
};

}  // namespace slau
