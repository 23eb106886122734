#pragma once
// The console realised in a window of its own (SDL2): the text screen drawn with the 8x16 font,
// the graphics screen with its rows shown twice, both as 640x400 scaled by a whole factor.

#include <cstdint>
#include <deque>
#include <memory>
#include <string>

#include "console/platform.h"
#include "platform/frame/display_frame.h"

struct SDL_Window;
union SDL_Event;

namespace slau {

// The exit status when the user closes the window: that of a program ended by Ctrl+C.
inline constexpr int kWindowClosedStatus = 130;

class WindowPlatform final : public Platform {
 public:
  // Opens the window; nullptr and a one-line reason in error when there is none to open.
  static std::unique_ptr<WindowPlatform> Open(std::string& error);
  ~WindowPlatform() override;
  WindowPlatform(const WindowPlatform&) = delete;
  WindowPlatform& operator=(const WindowPlatform&) = delete;

  void Present(const Display& display) override;
  Text NextKey() override;
  void DiscardTypedKeys() override;
  void Pause(int milliseconds) override;
  FileError RunProgramFile(const std::string& path) override;
  FileError ReadFile(const std::string& path, std::string& bytes) override;
  FileError WriteFile(const std::string& path, std::string_view bytes) override;
  void Close() override;

  // What the window shows now, and how many times its pixels were sent to the screen.
  const Frame& ShownFrame() const { return shown_; }
  long FramesDrawn() const { return frames_drawn_; }
  SDL_Window* window() const { return window_; }

 private:
  WindowPlatform() = default;
  bool OpenWindow(std::string& error);
  void HandleEvent(const SDL_Event& event);
  // Handles every waiting event; ends the run when the window was closed.
  void HandleWaitingEvents();
  // Waits for events at most until the next blink step or the deadline (-1: none).
  void WaitForEvents(std::int64_t deadline_ms);
  void FollowBlink();
  // The first frame after the window opened: the events of its mapping first, then the frame.
  void PresentFirstFrame();
  // The picture key: the picture, and for a moment in the title what became of it.
  void TakePicture();
  void RestoreTitleWhenDue();
  void Draw(BlinkPhase phase, bool blink_step = false);
  [[noreturn]] void EndByClose();

  SDL_Window* window_ = nullptr;
  bool closed_ = true;
  bool close_requested_ = false;
  bool visible_ = true;
  bool redraw_whole_ = true;
  bool presented_ = false;           // a display was presented since the platform was made
  bool first_frame_pending_ = true;  // the window opened and has shown no frame yet
  std::deque<Text> keys_;

  Display display_;  // the display last presented
  std::uint64_t presented_at_ms_ = 0;
  BlinkingParts blinking_;
  BlinkPhase phase_;
  Frame shown_;
  Frame next_;
  long frames_drawn_ = 0;
  std::uint64_t title_restore_at_ms_ = 0;  // 0: the title is the program's own
  int wait_failures_ = 0;
};

}  // namespace slau
