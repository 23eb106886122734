/*
 * Finds out whether a terminal can show real pixels and builds the escape text that draws the
 * graphics screen there. AskTerminalGraphics writes the queries in one string, gathers raw replies
 * until the device attributes arrive or time runs out, and has ParseGraphicsReplies sort them into
 * protocol, cell size and leftover keys. A GraphicsRenderer built from such a result fixes its
 * protocol and picture size once. Its methods then return text without writing it, and PixelText
 * remembers the last picture so that an unchanged one yields nothing.
 */
#include "platform/terminal/graphics_renderer.h"

#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <optional>

#include "platform/terminal/kitty_encoder.h"
#include "platform/terminal/sixel_encoder.h"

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
// The parts above spelled out again as one literal, in sending order. A change to a part has to be
// repeated here by hand: the assertion compares total lengths, not contents.
constexpr std::string_view kAllQueries =
    "\x1b[22;0t\x1b_Gi=31,s=1,v=1,a=q,t=d,f=24;AAAA\x1b\\\x1b_\x1b\\\x1b[23;0t\x1b[16t\x1b[c";
static_assert(kAllQueries.size() == kPushTitle.size() + kKittyQuery.size() + kEmptyCommand.size() +
                                        kPopTitle.size() + kCellSizeQuery.size() +
                                        kDeviceAttributesQuery.size());

// Splits at semicolons; an empty field counts as 0, so "" gives {0} and "6;16;8" gives {6, 16, 8}.
// Other characters are skipped, and digits stop being added once a value reaches 100000, which
// keeps it far from int overflow.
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
  // Starts past ESC and '[', since '[' (0x5B) is itself in the range of final bytes and would end
  // the sequence at once.
  for (std::size_t i = start + 2; i < text.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (c >= 0x40 && c <= 0x7E) return i;
  }
  return std::string_view::npos;
}

bool HasDeviceAttributes(std::string_view replies) {
  for (std::size_t i = replies.find("\x1b[?"); i != std::string_view::npos;
       i = replies.find("\x1b[?", i + 1)) {
    const std::size_t end = ControlSequenceEnd(replies, i);
    // A reply whose final byte has not arrived yet does not count, so the caller goes on reading.
    if (end != std::string_view::npos && replies[end] == 'c') return true;
  }
  return false;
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
    // Ordinary bytes, and an Esc with nothing after it, are kept as typed input.
    if (replies[i] != kEscape || i + 1 >= replies.size()) {
      result.other_input += replies[i++];
      continue;
    }
    if (replies[i + 1] == '_') {  // an application program command: kitty's reply
      const std::size_t end = replies.find("\x1b\\", i + 2);
      const std::string_view body = replies.substr(
          i + 2, end == std::string_view::npos ? std::string_view::npos : end - i - 2);
      if (body.rfind("Gi=31", 0) == 0 && body.find(";OK") != std::string_view::npos) kitty = true;
      // Without a terminator the command swallows the rest of the replies.
      i = end == std::string_view::npos ? replies.size() : end + 2;
      continue;
    }
    const std::size_t end =
        replies[i + 1] == '[' ? ControlSequenceEnd(replies, i) : std::string_view::npos;
    // Only the Esc is copied here; the bytes after it go through the loop again as ordinary input.
    if (end == std::string_view::npos) {
      result.other_input += replies[i++];
      continue;
    }
    const std::string_view body = replies.substr(i + 2, end - i - 2);
    if (replies[end] == 'c' && !body.empty() && body[0] == '?') {
      // For example, "?62;4;22" holds a 4 and so means sixel.
      for (const int value : Parameters(body.substr(1))) sixel = sixel || value == 4;
    } else if (replies[end] == 't' && Parameters(body).size() == 3 && Parameters(body)[0] == 6) {
      // The report gives height before width: "6;16;8" is a cell 16 pixels high and 8 wide.
      result.cell_height_px = Parameters(body)[1];
      result.cell_width_px = Parameters(body)[2];
    } else {
      result.other_input += replies.substr(i, end - i + 1);  // a key's sequence
    }
    i = end + 1;
  }
  // Kitty wins when both protocols are reported.
  result.protocol = kitty   ? PixelProtocol::kKitty
                    : sixel ? PixelProtocol::kSixel
                            : PixelProtocol::kNone;
  return result;
}

TerminalGraphics AskTerminalGraphics(int input_fd, int output_fd, int timeout_ms) {
  termios saved{};
  if (tcgetattr(input_fd, &saved) != 0) return {};
  termios quiet = saved;
  quiet.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO);
  // With both at 0 a read returns at once with whatever is there; the waiting is left to poll and
  // its deadline.
  quiet.c_cc[VMIN] = 0;
  quiet.c_cc[VTIME] = 0;
  if (tcsetattr(input_fd, TCSANOW, &quiet) != 0) return {};

  std::string replies;
  std::string_view queries = kAllQueries;
  while (!queries.empty()) {
    const ssize_t written = write(output_fd, queries.data(), queries.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) break;
    queries.remove_prefix(static_cast<std::size_t>(written));
  }
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_ms);
  // All the text so far is searched each time, because a reply may be split between reads. If the
  // queries were not fully written, there is no wait.
  while (queries.empty() && !HasDeviceAttributes(replies)) {
    // Recomputed on each pass, so that signals and partial replies do not prolong the total wait.
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) break;
    pollfd input{input_fd, POLLIN, 0};
    const int ready = poll(&input, 1, static_cast<int>(left.count()));
    if (ready < 0 && errno == EINTR) continue;
    if (ready <= 0) break;
    char buffer[256];
    const ssize_t count = read(input_fd, buffer, sizeof buffer);
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0) break;
    replies.append(buffer, static_cast<std::size_t>(count));
  }
  // Reached however the loops above ended, so the terminal gets its own mode back before any
  // parsing.
  tcsetattr(input_fd, TCSANOW, &saved);

  TerminalGraphics result = ParseGraphicsReplies(replies);
  winsize size{};
  // Without a usable cell size report, the window's pixel size is divided by its columns and rows:
  // 800 pixels over 80 columns make 10 per cell. Zero fields mean the size is unknown and are not
  // used.
  if ((result.cell_width_px <= 0 || result.cell_height_px <= 0) &&
      ioctl(output_fd, TIOCGWINSZ, &size) == 0 && size.ws_col > 0 && size.ws_row > 0 &&
      size.ws_xpixel > 0 && size.ws_ypixel > 0) {
    result.cell_width_px = size.ws_xpixel / size.ws_col;
    result.cell_height_px = size.ws_ypixel / size.ws_row;
  }
  return result;
}

GraphicsRenderer::GraphicsRenderer(const TerminalGraphics& terminal) {
  const std::optional<PictureSize> size =
      TerminalPictureSize(terminal.cell_width_px, terminal.cell_height_px);
  // Without a picture size the protocol stays kNone, and PixelText returns nothing.
  if (size) {
    protocol_ = terminal.protocol;
    size_ = *size;
  }
}

std::string GraphicsRenderer::PixelText(const Display& display) {
  if (!ShowsPixels()) return {};
  if (drawn_ && drawn_->pixels == display.pixels &&
      drawn_->background_colour == display.background_colour) {
    return {};
  }
  // The copy is allocated at the first picture and reused until Forget() drops it.
  if (!drawn_) drawn_ = std::make_unique<DrawnPicture>();
  drawn_->pixels = display.pixels;
  drawn_->background_colour = display.background_colour;
  return protocol_ == PixelProtocol::kKitty ? EncodeKitty(display, size_)
                                            : EncodeSixel(display, size_);
}

// Moves the cursor home first, because the picture is drawn from the cursor's cell. Sixel display
// mode is on only around the picture itself.
std::string GraphicsRenderer::PicturePlacement(std::string_view picture) const {
  std::string placed = "\x1b[1;1H";
  if (protocol_ == PixelProtocol::kSixel) {
    placed += "\x1b[?80h";
    placed += picture;
    placed += "\x1b[?80l";
  } else {
    placed += picture;
  }
  return placed;
}

// The q=2 keeps kitty from answering, as an answer would arrive among the typed keys. For the
// other protocols the text is empty.
std::string GraphicsRenderer::ClearText() const {
  // Deletes every kitty image on the screen, with its data.
  return protocol_ == PixelProtocol::kKitty ? "\x1b_Ga=d,d=A,q=2\x1b\\" : "";
}

}  // namespace slau
