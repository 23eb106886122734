#include "platform/terminal/graphics_renderer.h"

#include <chafa.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <limits>
#include <optional>

#include "console/cp866.h"
#include "console/graphics_screen.h"
#include "platform/common/pc_palette.h"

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

// Where the terminal cell size is not known, the 8x16 cell of a PC text screen.
constexpr int kDefaultCellWidth = 8;
constexpr int kDefaultCellHeight = 16;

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

bool HasDeviceAttributes(std::string_view replies) {
  for (std::size_t i = replies.find("\x1b[?"); i != std::string_view::npos;
       i = replies.find("\x1b[?", i + 1)) {
    const std::size_t end = ControlSequenceEnd(replies, i);
    if (end != std::string_view::npos && replies[end] == 'c') return true;
  }
  return false;
}

std::vector<std::uint8_t> RgbaPixels(const Display& display) {
  std::vector<std::uint8_t> rgba(static_cast<std::size_t>(kGraphicsWidth) * kGraphicsHeight * 4);
  std::size_t at = 0;
  for (int y = 0; y < kGraphicsHeight; ++y) {
    for (int x = 0; x < kGraphicsWidth; ++x) {
      const Rgb colour = kPcPalette[display.ShownColour(x, y) & 15];
      rgba[at++] = colour.red;
      rgba[at++] = colour.green;
      rgba[at++] = colour.blue;
      rgba[at++] = 0xFF;
    }
  }
  return rgba;
}

// The pixels that the block element draws in its foreground colour, on an 8x8 cell: bit
// 8 * row + column. Empty for a character that is not a block element.
std::optional<std::uint64_t> BlockMask(char32_t character) {
  const auto rows = [](int first, int last) {
    std::uint64_t mask = 0;
    for (int row = first; row <= last; ++row) mask |= std::uint64_t{0xFF} << (8 * row);
    return mask;
  };
  const auto columns = [](int first, int last) {
    std::uint64_t mask = 0;
    for (int row = 0; row < 8; ++row) {
      for (int column = first; column <= last; ++column)
        mask |= std::uint64_t{1} << (8 * row + column);
    }
    return mask;
  };
  const std::uint64_t upper_left = rows(0, 3) & columns(0, 3),
                      upper_right = rows(0, 3) & columns(4, 7);
  const std::uint64_t lower_left = rows(4, 7) & columns(0, 3),
                      lower_right = rows(4, 7) & columns(4, 7);
  if (character == U' ') return 0;
  if (character == U'\u2580') return rows(0, 3);
  if (character >= U'\u2581' && character <= U'\u2588') return rows(8 - (character - 0x2580), 7);
  if (character >= U'\u2589' && character <= U'\u258F') return columns(0, 0x258F - character);
  switch (character) {
    case U'\u2590':
      return columns(4, 7);
    case U'\u2594':
      return rows(0, 0);
    case U'\u2595':
      return columns(7, 7);
    case U'\u2596':
      return lower_left;
    case U'\u2597':
      return lower_right;
    case U'\u2598':
      return upper_left;
    case U'\u2599':
      return upper_left | lower_left | lower_right;
    case U'\u259A':
      return upper_left | lower_right;
    case U'\u259B':
      return upper_left | upper_right | lower_left;
    case U'\u259C':
      return upper_left | upper_right | lower_right;
    case U'\u259D':
      return upper_right;
    case U'\u259E':
      return upper_right | lower_left;
    case U'\u259F':
      return upper_right | lower_left | lower_right;
    default:
      return std::nullopt;
  }
}

// The colours of the cell's pixels under a block element, chosen from the pixels themselves
// rather than from their average: a one-pixel line of dark grey across light grey stays dark
// grey, where the average would be taken for light grey and the line lost.
struct CellFit {
  int foreground = 0, background = 0;
  int wrong_pixels = 0;
};

CellFit FitColours(const std::array<int, 64>& shown, std::uint64_t mask) {
  std::array<int, 16> inside{}, outside{};
  for (int i = 0; i < 64; ++i) ++((mask >> i) & 1 ? inside : outside)[shown[i]];
  const auto most = [](const std::array<int, 16>& counts, int unless) {
    int best = -1;
    for (int colour = 0; colour < 16; ++colour) {
      if (colour != unless && counts[colour] > 0 && (best < 0 || counts[colour] > counts[best])) {
        best = colour;
      }
    }
    return best;
  };
  CellFit fit;
  fit.background = most(outside, -1);
  fit.foreground = most(inside, fit.background);
  if (fit.foreground < 0) fit.foreground = fit.background >= 0 ? fit.background : most(inside, -1);
  if (fit.background < 0) fit.background = fit.foreground;
  fit.wrong_pixels = 64 - inside[fit.foreground] - outside[fit.background];
  return fit;
}

int NearestPcColour(int packed_rgb) {
  const int red = (packed_rgb >> 16) & 0xFF, green = (packed_rgb >> 8) & 0xFF;
  const int blue = packed_rgb & 0xFF;
  int best = 0;
  long best_distance = std::numeric_limits<long>::max();
  for (int colour = 0; colour < 16; ++colour) {
    const Rgb rgb = kPcPalette[colour];
    const long dr = red - rgb.red, dg = green - rgb.green, db = blue - rgb.blue;
    const long distance = dr * dr + dg * dg + db * db;
    if (distance < best_distance) best = colour, best_distance = distance;
  }
  return best;
}

// The canvas of one picture, drawn from the display.
ChafaCanvas* DrawCanvas(const Display& display, ChafaCanvasConfig* config) {
  ChafaCanvas* canvas = chafa_canvas_new(config);
  const std::vector<std::uint8_t> rgba = RgbaPixels(display);
  chafa_canvas_draw_all_pixels(canvas, CHAFA_PIXEL_RGBA8_UNASSOCIATED, rgba.data(), kGraphicsWidth,
                               kGraphicsHeight, kGraphicsWidth * 4);
  return canvas;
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
      result.other_input += replies[i++];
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
      result.other_input += replies[i++];
      continue;
    }
    const std::string_view body = replies.substr(i + 2, end - i - 2);
    if (replies[end] == 'c' && !body.empty() && body[0] == '?') {
      for (const int value : Parameters(body.substr(1))) sixel = sixel || value == 4;
    } else if (replies[end] == 't' && Parameters(body).size() == 3 && Parameters(body)[0] == 6) {
      result.cell_height_px = Parameters(body)[1];
      result.cell_width_px = Parameters(body)[2];
    } else {
      result.other_input += replies.substr(i, end - i + 1);  // a key's sequence
    }
    i = end + 1;
  }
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
  while (queries.empty() && !HasDeviceAttributes(replies)) {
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
  tcsetattr(input_fd, TCSANOW, &saved);

  TerminalGraphics result = ParseGraphicsReplies(replies);
  winsize size{};
  if ((result.cell_width_px <= 0 || result.cell_height_px <= 0) &&
      ioctl(output_fd, TIOCGWINSZ, &size) == 0 && size.ws_col > 0 && size.ws_row > 0 &&
      size.ws_xpixel > 0 && size.ws_ypixel > 0) {
    result.cell_width_px = size.ws_xpixel / size.ws_col;
    result.cell_height_px = size.ws_ypixel / size.ws_row;
  }
  return result;
}

// The term info that chafa prints with: what it knows of this terminal, completed with the
// sequences of every protocol, since the terminal itself said which one it shows.
struct GraphicsRenderer::Chafa {
  Chafa() {
    ChafaTermDb* database = chafa_term_db_get_default();
    gchar** environment = g_get_environ();
    term_info = chafa_term_db_detect(database, environment);
    g_strfreev(environment);
    ChafaTermInfo* fallback = chafa_term_db_get_fallback_info(database);
    chafa_term_info_supplement(term_info, fallback);
    chafa_term_info_unref(fallback);
    symbols = chafa_symbol_map_new();
    chafa_symbol_map_add_by_tags(
        symbols, static_cast<ChafaSymbolTags>(CHAFA_SYMBOL_TAG_BLOCK | CHAFA_SYMBOL_TAG_SPACE));
  }
  ~Chafa() {
    chafa_symbol_map_unref(symbols);
    chafa_term_info_unref(term_info);
  }
  ChafaTermInfo* term_info = nullptr;
  ChafaSymbolMap* symbols = nullptr;
};

namespace {

// Chafa's symbol for the cell, in colours taken from the cell's pixels. Where that would show a
// cell of several colours in one colour, the block element that fits the pixels best takes its
// place, so that thin lines do not vanish.
SymbolCell SymbolCellAt(const Display& display, ChafaCanvas* canvas, int row, int column) {
  std::array<int, 64> shown{};
  for (int dy = 0; dy < kTextCellHeight; ++dy) {
    for (int dx = 0; dx < kTextCellWidth; ++dx) {
      shown[8 * dy + dx] =
          display.ShownColour((column - 1) * kTextCellWidth + dx, (row - 1) * kTextCellHeight + dy);
    }
  }
  const char32_t symbol = chafa_canvas_get_char_at(canvas, column - 1, row - 1);
  const std::optional<std::uint64_t> mask = BlockMask(symbol);
  if (!mask) {
    gint foreground = 0, background = 0;
    chafa_canvas_get_raw_colors_at(canvas, column - 1, row - 1, &foreground, &background);
    return {symbol, NearestPcColour(foreground), NearestPcColour(background)};
  }
  const bool one_colour =
      std::all_of(shown.begin(), shown.end(), [&](int c) { return c == shown[0]; });
  if (one_colour) return {U' ', shown[0], shown[0]};
  SymbolCell best{symbol, 0, 0};
  CellFit best_fit = FitColours(shown, *mask);
  const bool lost = best_fit.foreground == best_fit.background;
  if (lost) best_fit.wrong_pixels = 65;
  for (char32_t candidate = U'\u2580'; lost && candidate <= U'\u259F'; ++candidate) {
    const std::optional<std::uint64_t> candidate_mask = BlockMask(candidate);
    if (!candidate_mask || *candidate_mask == ~std::uint64_t{0}) continue;
    const CellFit fit = FitColours(shown, *candidate_mask);
    if (fit.foreground != fit.background && fit.wrong_pixels < best_fit.wrong_pixels) {
      best_fit = fit;
      best.character = candidate;
    }
  }
  best.foreground = best_fit.foreground;
  best.background = best_fit.background;
  return best;
}

}  // namespace

GraphicsRenderer::GraphicsRenderer(const TerminalGraphics& terminal)
    : terminal_(terminal), chafa_(std::make_unique<Chafa>()) {}

GraphicsRenderer::~GraphicsRenderer() = default;

std::string GraphicsRenderer::PixelText(const Display& display) {
  if (!ShowsPixels()) return {};
  if (drawn_ && drawn_->pixels == display.pixels &&
      drawn_->background_colour == display.background_colour) {
    return {};
  }
  ChafaCanvasConfig* config = chafa_canvas_config_new();
  chafa_canvas_config_set_geometry(config, kScreenColumns, kScreenRows);
  if (terminal_.protocol == PixelProtocol::kKitty) {
    // Kitty scales the image to the cells it is placed on: send the screen's own pixels.
    chafa_canvas_config_set_cell_geometry(config, kTextCellWidth, kTextCellHeight);
  } else {
    chafa_canvas_config_set_cell_geometry(
        config, terminal_.cell_width_px > 0 ? terminal_.cell_width_px : kDefaultCellWidth,
        terminal_.cell_height_px > 0 ? terminal_.cell_height_px : kDefaultCellHeight);
  }
  chafa_canvas_config_set_pixel_mode(config, terminal_.protocol == PixelProtocol::kKitty
                                                 ? CHAFA_PIXEL_MODE_KITTY
                                                 : CHAFA_PIXEL_MODE_SIXELS);
  chafa_canvas_config_set_dither_mode(config, CHAFA_DITHER_MODE_NONE);
  ChafaCanvas* canvas = DrawCanvas(display, config);
  GString* printed = chafa_canvas_print(canvas, chafa_->term_info);
  std::string text(printed->str, printed->len);
  // The cursor stays where the image starts: moved below an image on the bottom row it would
  // scroll the screen.
  if (terminal_.protocol == PixelProtocol::kKitty && text.starts_with("\x1b_G")) {
    text.insert(3, "C=1,");
  }
  g_string_free(printed, TRUE);
  chafa_canvas_unref(canvas);
  chafa_canvas_config_unref(config);
  drawn_ = std::make_unique<Display>(display);
  return text;
}

std::vector<SymbolCell> GraphicsRenderer::SymbolCells(const Display& display) {
  ChafaCanvasConfig* config = chafa_canvas_config_new();
  chafa_canvas_config_set_geometry(config, kScreenColumns, kScreenRows);
  chafa_canvas_config_set_cell_geometry(config, kTextCellWidth, kTextCellHeight);
  chafa_canvas_config_set_pixel_mode(config, CHAFA_PIXEL_MODE_SYMBOLS);
  chafa_canvas_config_set_canvas_mode(config, CHAFA_CANVAS_MODE_TRUECOLOR);
  chafa_canvas_config_set_symbol_map(config, chafa_->symbols);
  chafa_canvas_config_set_dither_mode(config, CHAFA_DITHER_MODE_NONE);
  chafa_canvas_config_set_work_factor(config, 1.0f);
  ChafaCanvas* canvas = DrawCanvas(display, config);

  std::vector<SymbolCell> cells;
  cells.reserve(kScreenRows * kScreenColumns);
  for (int row = 1; row <= kScreenRows; ++row) {
    for (int column = 1; column <= kScreenColumns; ++column) {
      const Cell& text = display.At(row, column);
      const int colour = text.attribute & 15;
      const bool blank = text.character == ' ' || text.character == 0 || text.character == 0xFF;
      if (!blank && TextCellShowsGlyph(display, row, column, text.character, colour)) {
        // Text stays text, so that the plotted numbers can be read.
        cells.push_back({kCp866Glyphs[text.character],
                         colour == 0 ? display.background_colour : colour,
                         display.background_colour});
        continue;
      }
      cells.push_back(SymbolCellAt(display, canvas, row, column));
    }
  }
  chafa_canvas_unref(canvas);
  chafa_canvas_config_unref(config);
  return cells;
}

std::string GraphicsRenderer::PicturePlacement(std::string_view picture) const {
  std::string placed = "\x1b[1;1H";
  if (terminal_.protocol == PixelProtocol::kSixel) {
    placed += "\x1b[?80h";
    placed += picture;
    placed += "\x1b[?80l";
  } else {
    placed += picture;
  }
  return placed;
}

std::string GraphicsRenderer::ClearText() const {
  // Deletes every kitty image on the screen.
  return terminal_.protocol == PixelProtocol::kKitty ? "\x1b_Ga=d\x1b\\" : "";
}

}  // namespace slau
