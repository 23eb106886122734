#include "platform/terminal/graphics/graphics_question.h"

#include <vector>

namespace slau {
namespace {

constexpr char kEscape = '\x1b';
// A one-pixel image offered under id 31 and at once forgotten: kitty answers "OK".
constexpr std::string_view kKittyQuery = "\x1b_Gi=31,s=1,v=1,a=q,t=d,f=24;AAAA\x1b\\";
// Terminals that take an application program command they do not know for a title (tmux) or a
// status line (screen) get theirs back: the query is asked between a push and a pop of the title,
// and an empty command follows it.
constexpr std::string_view kPushTitle = "\x1b[22;0t";
constexpr std::string_view kEmptyCommand = "\x1b_\x1b\\";
constexpr std::string_view kPopTitle = "\x1b[23;0t";
constexpr std::string_view kCellSizeQuery = "\x1b[16t";
constexpr std::string_view kDeviceAttributesQuery = "\x1b[c";
constexpr std::string_view kAllQueries =
    "\x1b[22;0t\x1b_Gi=31,s=1,v=1,a=q,t=d,f=24;AAAA\x1b\\\x1b_\x1b\\\x1b[23;0t\x1b[16t\x1b[c";
static_assert(kAllQueries.size() == kPushTitle.size() + kKittyQuery.size() + kEmptyCommand.size() +
                                        kPopTitle.size() + kCellSizeQuery.size() +
                                        kDeviceAttributesQuery.size());

std::vector<int> Parameters(std::string_view text) {
  std::vector<int> values{0};
  for (const char c : text) {
    if (c == ';') {
      values.push_back(0);
    } else if (c >= '0' && c <= '9' && values.back() < 100000) {
      values.back() = values.back() * 10 + (c - '0');
    }
  }
  return values;
}

// The end of a control sequence ESC [ ... final at start, or npos while it is incomplete.
std::size_t ControlSequenceEnd(std::string_view text, std::size_t start) {
  for (std::size_t i = start + 2; i < text.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (c >= 0x40 && c <= 0x7E) return i;
  }
  return std::string_view::npos;
}

}  // namespace

std::string_view GraphicsQueries() {
  return kAllQueries;
}

TerminalGraphics ParseGraphicsReplies(std::string_view replies) {
  TerminalGraphics result;
  bool kitty = false, sixel = false;
  std::size_t i = 0;
  while (i < replies.size()) {
    if (replies[i] != kEscape || i + 1 >= replies.size()) {
      ++i;
      continue;
    }
    if (replies[i + 1] == '_') {  // an application program command: kitty's reply
      const std::size_t end = replies.find("\x1b\\", i + 2);
      const std::string_view body = replies.substr(
          i + 2, end == std::string_view::npos ? std::string_view::npos : end - i - 2);
      if (body.rfind("Gi=31", 0) == 0 && body.find(";OK") != std::string_view::npos) kitty = true;
      i = end == std::string_view::npos ? replies.size() : end + 2;
      continue;
    }
    const std::size_t end =
        replies[i + 1] == '[' ? ControlSequenceEnd(replies, i) : std::string_view::npos;
    if (end == std::string_view::npos) {
      ++i;
      continue;
    }
    const std::string_view body = replies.substr(i + 2, end - i - 2);
    if (replies[end] == 'c' && !body.empty() && body[0] == '?') {
      for (const int value : Parameters(body.substr(1))) sixel = sixel || value == 4;
    } else if (replies[end] == 't' && Parameters(body).size() == 3 && Parameters(body)[0] == 6) {
      result.cell_height_px = Parameters(body)[1];
      result.cell_width_px = Parameters(body)[2];
    }
    i = end + 1;
  }
  result.protocol = kitty   ? PixelProtocol::kKitty
                    : sixel ? PixelProtocol::kSixel
                            : PixelProtocol::kNone;
  return result;
}

void GraphicsQuestion::Take(std::string_view reply) {
  if (answered_) return;
  if (replies_.size() < 4096) replies_ += reply;  // a terminal that never stops is not kept
  answered_ = reply.starts_with("\x1b[?") && reply.ends_with('c');
}

std::optional<std::int64_t> GraphicsQuestion::WaitUntil() const {
  if (!asked_ms_ || answered_) return std::nullopt;
  return *asked_ms_ + kLongestWaitMs;
}

}  // namespace slau
