#pragma once
// The console realised in a web page: the text screen drawn with the 8x16 font and the graphics
// screen with its rows shown twice, both into a 640x400 canvas; keys from the page's keyboard
// events; files in a folder that the browser's storage keeps. Waiting for a key gives the
// browser back its thread (Asyncify) and sets a timer only while something blinks.

#include <array>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "console/platform.h"
#include "platform/frame/blink_clock.h"
#include "platform/frame/display_frame.h"
#include "platform/keys/key_queue.h"

namespace slau {

class WebPlatform final : public Platform {
 public:
  WebPlatform();

  void Present(const Display& display) override;
  // Ends the run (ProcessEnd) when a file of numbers was given to the page: the next run types
  // them (NextStart).
  Text NextKey() override;
  void DiscardTypedKeys() override;
  void Pause(int milliseconds) override;
  // A page cannot start a program: the file is never there.
  FileError RunProgramFile(const std::string& path) override;
  FileError ReadFile(const std::string& path, std::string& bytes) override;
  FileError WriteFile(const std::string& path, std::string_view bytes) override;
  void Close() override;

  // After a run: the keys the next run starts with. When the page gave a file during the run,
  // they type it at once; otherwise the page says that the program has ended and waits until
  // the user starts it again, by the page's button or with a file.
  KeyQueue NextStart(const std::string& fatal_report_utf8);

 private:
  // Takes every event the page has queued: keys into keys_, the picture key at once, a file
  // into next_start_ (ending the run when one is running).
  void HandleWaitingEvents();
  // Waits for an event at most until the next blink step or the deadline (-1: none).
  void WaitForEvents(double deadline_ms);
  void FollowBlink();
  void Draw(BlinkPhase phase, bool blink_step = false);
  // The page's text copy of the screen, what changed since the last display, and the graph's
  // text alternative: only the rows that changed reach the page.
  void UpdateReading();
  // The keys that type the file, or nullopt with the reason shown on the page.
  std::optional<KeyQueue> KeysOfFile(const std::string& path, bool points);

  bool running_ = true;
  std::deque<Text> keys_;
  std::optional<KeyQueue> next_start_;
  bool start_asked_ = false;

  Display display_;
  double presented_at_ms_ = 0;
  BlinkingParts blinking_;
  BlinkPhase phase_;
  Frame shown_;
  Frame next_;
  bool drawn_ = false;
  std::vector<std::uint32_t> rgba_;
  Display read_;  // the display the page's text copy shows
  bool read_once_ = false;
  std::array<std::string, kScreenRows> mirror_;
  std::string coefficients_;  // of the last fit's results, for the graph's text alternative
};

}  // namespace slau
