#pragma once
// The question to the terminal whether it can show pixels, and its answer. Only the graph needs
// the answer: the question is asked after the first screen and its replies are taken from the
// input whenever they come, so nothing waits for them before the first graph.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace slau {

enum class PixelProtocol { kNone, kSixel, kKitty };

// What the terminal said about its graphics when asked.
struct TerminalGraphics {
  PixelProtocol protocol = PixelProtocol::kNone;
  int cell_width_px = 0;  // the size of one character cell in pixels; 0 when not told
  int cell_height_px = 0;
};

// The questions: the kitty graphics query (between a push and a pop of the window title, and
// followed by an empty command, for terminals that take it for a title or a status line), the
// cell size, then the primary device attributes, which every terminal answers, so that its reply
// ends the answer.
std::string_view GraphicsQueries();

// Reads replies to GraphicsQueries(), each a whole sequence as the input decoder gives it:
// kitty's "OK", a 4 among the device attribute parameters (sixel), the cell size report.
TerminalGraphics ParseGraphicsReplies(std::string_view replies);

class GraphicsQuestion {
 public:
  // How long a graph waits for an answer that has not come yet, from the moment of asking.
  static constexpr std::int64_t kLongestWaitMs = 500;

  bool Asked() const { return asked_ms_.has_value(); }
  void Ask(std::int64_t now_ms) { asked_ms_ = now_ms; }
  // A reply from the terminal; the device attributes complete the answer.
  void Take(std::string_view reply);
  bool Answered() const { return answered_; }
  // Until when a graph waits for the answer; nullopt when it need not wait (answered, or never
  // asked).
  std::optional<std::int64_t> WaitUntil() const;
  TerminalGraphics Answer() const { return ParseGraphicsReplies(replies_); }

 private:
  std::optional<std::int64_t> asked_ms_;
  bool answered_ = false;
  std::string replies_;
};

}  // namespace slau
