#include "platform/terminal/terminal_platform.h"

#include <curses.h>
#include <langinfo.h>
#include <poll.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <clocale>
#include <csignal>
#include <cstdlib>
#include <ctime>
#include <cwchar>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "console/cp866.h"
#include "platform/common/posix_files.h"
#include "platform/common/screen_picture.h"
#include "platform/terminal/graphics_renderer.h"
#include "platform/terminal/terminal_capabilities.h"
#include "platform/terminal/terminal_colours.h"
#include "platform/terminal/terminal_keys.h"
#include "platform/terminal/terminal_restore.h"

namespace slau {
namespace {

bool LocaleIsUtf8() {
  const std::string_view codeset = nl_langinfo(CODESET);
  return codeset == "UTF-8" || codeset == "utf8";
}

// Code page 866 reaches the screen as Unicode, so the character type must be UTF-8 whatever the
// user's locale; only LC_CTYPE is touched, number formatting stays in the C locale.
bool UseUtf8Locale() {
  if (std::setlocale(LC_CTYPE, "") != nullptr && LocaleIsUtf8()) return true;
  for (const char* name : {"C.UTF-8", "C.utf8", "en_US.UTF-8"}) {
    if (std::setlocale(LC_CTYPE, name) != nullptr && LocaleIsUtf8()) return true;
  }
  return false;
}

// Keys typed while the terminal was being asked about its graphics go back into the input, as
// keys: ncurses takes what is pushed back as it stands, so the sequences of the keys it knows
// (cursor keys, End, ...) are turned into their key codes here.
void PushBackTypedInput(std::string_view input) {
  constexpr std::size_t kLongestSequence = 16;
  std::vector<int> keys;
  while (!input.empty()) {
    std::size_t length = 1;
    int key = static_cast<unsigned char>(input[0]);
    if (input[0] == '\x1b') {
      // Shortest first: key_defined also answers for a string that merely begins with a key's
      // sequence, and no key's sequence begins with another's.
      for (std::size_t n = 2; n <= std::min(input.size(), kLongestSequence); ++n) {
        const int code = key_defined(std::string(input.substr(0, n)).c_str());
        if (code > 0) {
          key = code;
          length = n;
          break;
        }
      }
    }
    keys.push_back(key);
    input.remove_prefix(length);
  }
  for (auto key = keys.rbegin(); key != keys.rend(); ++key) ungetch(*key);
}

struct CellLook {
  attr_t attributes = A_NORMAL;
  short pair = 0;
};

class TerminalPlatform final : public Platform {
 public:
  TerminalPlatform(SCREEN* screen, const termios& shell_modes, const TerminalGraphics& graphics)
      : screen_(screen), shell_modes_(shell_modes), renderer_(graphics) {
    StartScreen();
    if (has_colors()) start_color();
    depth_ = ChooseColourDepth(has_colors() ? COLORS : 0, has_colors() ? COLOR_PAIRS : 0);
    // With 8 colours every one of the 64 pairs is needed, and pair 0 cannot be set: make it
    // the console's default grey on black.
    if (depth_ == ColourDepth::kAnsi8) assume_default_colors(COLOR_WHITE, COLOR_BLACK);
    end_sequence_ = ScreenEndSequence();
    ArmTerminalRestore(STDOUT_FILENO, shell_modes_, end_sequence_);
  }

  ~TerminalPlatform() override {
    Close();
    delscreen(screen_);
  }

  void Present(const Display& display) override {
    last_ = display;
    presented_ = true;
    Draw();
  }

  Text PollKey() override { return ReadKey(false); }
  Text NextKey() override { return ReadKey(true); }
  void DiscardTypedKeys() override { flushinp(); }
  void Pause(int milliseconds) override { napms(milliseconds); }

  FileError RunProgramFile(const std::string& path) override {
    const FileError check = CheckProgramFile(path);
    if (check != FileError::kOk) return check;
    Close();
    const FileError error = ExecProgramFile(path);
    // Still here: the program could not be started. Back to the screen as it was.
    closed_ = false;
    ArmTerminalRestore(STDOUT_FILENO, shell_modes_, end_sequence_);
    RedrawWhole();
    return error;
  }

  FileError ReadFile(const std::string& path, std::string& bytes) override {
    return ReadWholeFile(path, bytes);
  }
  FileError WriteFile(const std::string& path, std::string_view bytes) override {
    return WriteWholeFile(path, bytes);
  }

  void Close() override {
    if (closed_) return;
    closed_ = true;
    DisarmTerminalRestore();
    endwin();
    std::fflush(stdout);
  }

 private:
  static bool LargeEnough() { return LINES >= kScreenRows && COLS >= kScreenColumns; }

  void StartScreen() {
    cbreak();  // Ctrl+C stays a signal
    noecho();
    nonl();  // Enter reads as CR
    intrflush(stdscr, FALSE);
    keypad(stdscr, TRUE);
    idlok(stdscr, TRUE);  // lets a scrolled text window be sent as a scroll
    // Every refresh completes even with keys waiting: the screen read before a key (the fatal
    // report above all) must be whole.
    typeahead(-1);
    set_escdelay(25);
    curs_set(0);
    // Whatever TERM says, tmux sends End, Home and keypad Enter in these forms. The cursor keys
    // come in both forms too: the terminal may not be in the keypad mode that TERM describes
    // (after a suspension, ncurses does not switch it back).
    for (const char* end : {"\033[4~", "\033[F", "\033OF"}) define_key(end, KEY_END);
    for (const char* home : {"\033[1~", "\033[H", "\033OH"}) define_key(home, KEY_HOME);
    define_key("\033OM", KEY_ENTER);
    const std::pair<char, int> cursor_keys[] = {
        {'A', KEY_UP}, {'B', KEY_DOWN}, {'C', KEY_RIGHT}, {'D', KEY_LEFT}};
    for (const auto& [final_byte, key] : cursor_keys) {
      for (const char* prefix : {"\033[", "\033O"}) {
        define_key((std::string(prefix) + final_byte).c_str(), key);
      }
    }
  }

  Text ReadKey(bool wait) {
    int failures = 0;
    for (;;) {
      if (TakeResumed()) {
        Resume();
        failures = 0;
      }
      wtimeout(stdscr, wait ? -1 : 0);
      wint_t code = 0;
      const int result = wget_wch(stdscr, &code);
      if (result == ERR) {
        if (!wait) return {};
        if (InputGone() || ++failures > 100) EndOnHangUp();
        continue;
      }
      failures = 0;
      const bool is_key_code = result == KEY_CODE_YES;
      if (is_key_code && code == KEY_RESIZE) {
        RedrawWhole();
        continue;
      }
      // Keys typed while the size notice hides the screen would act unseen: they are dropped.
      if (!LargeEnough()) continue;
      if (IsPictureKey(is_key_code, static_cast<std::uint32_t>(code))) {
        TakePicture();
        continue;
      }
      Text key = KeyTextFromTerminal(is_key_code, static_cast<std::uint32_t>(code));
      if (!key.empty()) return key;
    }
  }

  // Nothing may be drawn over the program's screen: only a failure is told, by the bell.
  void TakePicture() {
    if (SaveScreenPicture(last_, std::time(nullptr)).error_number != 0) beep();
  }

  static bool InputGone() {
    pollfd input{STDIN_FILENO, POLLIN, 0};
    if (poll(&input, 1, 0) < 0) return errno != EINTR;
    return (input.revents & (POLLHUP | POLLERR | POLLNVAL)) != 0;
  }

  // The terminal went away without a SIGHUP reaching us: end as that signal would.
  [[noreturn]] void EndOnHangUp() {
    Close();
    std::signal(SIGHUP, SIG_DFL);
    std::raise(SIGHUP);
    std::_Exit(128 + SIGHUP);
  }

  bool ShowsGraphics() const {
    return presented_ && last_.mode == ScreenMode::kGraphics && LargeEnough();
  }

  void Draw() {
    const bool graphics = ShowsGraphics();
    if (graphics_shown_ && !graphics) TakePictureAway();
    graphics_shown_ = graphics;
    erase();
    if (!LargeEnough()) {
      DrawSizeNotice();
    } else if (graphics && !renderer_.ShowsPixels()) {
      DrawSymbols();
    } else if (presented_ && !graphics) {
      DrawText();
    } else if (graphics) {
      DrawPictureGround();
    } else {
      ShowCursor(false);  // nothing presented yet
    }
    refresh();
    if (graphics && renderer_.ShowsPixels()) {
      DrawPixels();
    } else if (cursor_after_picture_) {
      ResendCursorState();
      cursor_after_picture_ = false;
    }
  }

  // Continued after a stop, which closed the screen behind ncurses' back: ncurses closes and
  // opens it again (program modes, keypad, cursor), and everything is drawn anew.
  void Resume() {
    endwin();
    RedrawWhole();
  }

  // After a resize or a return from outside: nothing of what the terminal shows is trusted.
  void RedrawWhole() {
    TakePictureAway();
    Draw();
  }

  // Pixels are drawn past ncurses, which knows only blank cells under them: they are deleted
  // where the terminal keeps them, and the next refresh clears and redraws the whole screen.
  void TakePictureAway() {
    WriteToTerminal(renderer_.ClearText());
    renderer_.Forget();
    clearok(curscr, TRUE);
  }

  void DrawPixels() {
    const std::string picture = renderer_.PixelText(last_);
    if (picture.empty()) return;  // unchanged: waiting for a key sends nothing
    // An earlier picture in the same graphics screen is replaced, not stacked. The cursor goes
    // back to where ncurses left it, whatever the image did with it.
    int row = 0, column = 0;
    getyx(curscr, row, column);
    WriteToTerminal(renderer_.ClearText() + renderer_.PicturePlacement(picture) + "\x1b[" +
                    std::to_string(row + 1) + ";" + std::to_string(column + 1) + "H");
    ResendCursorState();
    cursor_after_picture_ = true;
  }

  // Blank cells in the background colour under the pixel picture: a terminal that draws less of
  // the image than the cells hold (whole sixel bands only, a cell size it got wrong) shows the
  // background there, not black.
  void DrawPictureGround() {
    const int background = last_.background_colour & 15;
    const CellLook look = LookOfColours(background, background);
    std::array<cchar_t, kScreenColumns> row{};
    const wchar_t blank[2] = {L' ', L'\0'};
    for (cchar_t& cell : row) setcchar(&cell, blank, look.attributes, look.pair, nullptr);
    for (int r = 0; r < kScreenRows; ++r) mvadd_wchnstr(r, 0, row.data(), kScreenColumns);
    move(0, 0);
    ShowCursor(false);
  }

  // Some terminals show the cursor again after an image (mlterm): ncurses, which believes it is
  // still as it was, would not say it again. Sent after each picture and once on the screen that
  // follows the pictures.
  void ResendCursorState() {
    const char* sequence = tigetstr(cursor_state_ == 1 ? "cnorm" : "civis");
    if (sequence != nullptr && sequence != reinterpret_cast<const char*>(-1)) {
      WriteToTerminal(sequence);
    }
  }

  static void WriteToTerminal(std::string_view bytes) {
    std::fflush(stdout);
    while (!bytes.empty()) {
      const ssize_t count = write(STDOUT_FILENO, bytes.data(), bytes.size());
      if (count < 0 && errno == EINTR) continue;
      if (count < 0 && errno == EAGAIN) {  // a non-blocking terminal: wait until it takes more
        pollfd output{STDOUT_FILENO, POLLOUT, 0};
        if (poll(&output, 1, 1000) > 0) continue;
      }
      if (count <= 0) return;
      bytes.remove_prefix(static_cast<std::size_t>(count));
    }
  }

  void DrawSymbols() {
    const std::vector<SymbolCell> cells = renderer_.SymbolCells(last_);
    std::array<cchar_t, kScreenColumns> row{};
    for (int r = 1; r <= kScreenRows; ++r) {
      for (int c = 1; c <= kScreenColumns; ++c) {
        const SymbolCell& cell = cells[(r - 1) * kScreenColumns + (c - 1)];
        const CellLook look = LookOfColours(cell.foreground, cell.background);
        const wchar_t glyph[2] = {static_cast<wchar_t>(cell.character), L'\0'};
        setcchar(&row[c - 1], glyph, look.attributes, look.pair, nullptr);
      }
      mvadd_wchnstr(r - 1, 0, row.data(), kScreenColumns);
    }
    ShowCursor(false);
  }

  void DrawText() {
    std::array<cchar_t, kScreenColumns> row{};
    for (int r = 1; r <= kScreenRows; ++r) {
      for (int c = 1; c <= kScreenColumns; ++c) {
        const Cell& cell = last_.At(r, c);
        const CellLook look = LookOf(cell.attribute);
        const wchar_t glyph[2] = {static_cast<wchar_t>(kCp866Glyphs[cell.character]), L'\0'};
        setcchar(&row[c - 1], glyph, look.attributes, look.pair, nullptr);
      }
      mvadd_wchnstr(r - 1, 0, row.data(), kScreenColumns);
    }
    // While a wrap is pending the cursor stays visible on column 80.
    move(last_.cursor_row - 1, std::min(last_.cursor_column, kScreenColumns) - 1);
    ShowCursor(last_.cursor_shown);
  }

  void DrawSizeNotice() {
    ShowCursor(false);
    std::array<wchar_t, 128> now{};
    std::swprintf(now.data(), now.size(), L"(%d \u00D7 %d)", COLS, LINES);
    const std::array<const wchar_t*, 4> lines = {
        L"\u041E\u043A\u043D\u043E \u0442\u0435\u0440\u043C\u0438\u043D\u0430\u043B\u0430 "
        L"\u043C\u0430\u043B\u043E: \u043D\u0443\u0436\u043D\u043E 80 \u00D7 25",
        L"The terminal is too small: 80 \u00D7 25 needed", now.data(), L""};
    const int top = std::max(0, (LINES - 3) / 2);
    for (int i = 0; i < 3; ++i) {
      const int length = static_cast<int>(std::wcslen(lines[i]));
      const int column = std::max(0, (COLS - length) / 2);
      mvaddnwstr(top + i, column, lines[i], COLS - column);
    }
  }

  void ShowCursor(bool shown) {
    if (cursor_state_ == static_cast<int>(shown)) return;
    cursor_state_ = static_cast<int>(shown);
    curs_set(shown ? 1 : 0);
  }

  CellLook LookOf(std::uint8_t attribute) {
    if (!looks_[attribute]) looks_[attribute] = LookOfStyle(StyleForAttribute(attribute, depth_));
    return *looks_[attribute];
  }

  // The symbol cells of the graphics screen: PC colours 0..15 on 0..15, no blink.
  CellLook LookOfColours(int foreground, int background) {
    std::optional<CellLook>& look = colour_looks_[(foreground & 15) * 16 + (background & 15)];
    if (!look) look = LookOfStyle(StyleForColours(foreground, background, depth_));
    return *look;
  }

  CellLook LookOfStyle(const TerminalStyle& style) {
    CellLook look;
    if (style.bold) look.attributes |= A_BOLD;
    if (style.blink) look.attributes |= A_BLINK;
    if (style.reverse) look.attributes |= A_REVERSE;
    if (depth_ != ColourDepth::kMonochrome) look.pair = PairOf(style.foreground, style.background);
    return look;
  }

  // Colour pairs are allocated as combinations first appear.
  short PairOf(short foreground, short background) {
    if (depth_ == ColourDepth::kAnsi8 && foreground == COLOR_WHITE && background == COLOR_BLACK) {
      return 0;
    }
    for (short pair = 1; pair < next_pair_; ++pair) {
      if (pair_colours_[pair][0] == foreground && pair_colours_[pair][1] == background) {
        return pair;
      }
    }
    if (next_pair_ >= COLOR_PAIRS || next_pair_ >= static_cast<short>(pair_colours_.size())) {
      return 0;
    }
    const short pair = next_pair_++;
    init_pair(pair, foreground, background);
    pair_colours_[pair] = {foreground, background};
    return pair;
  }

  SCREEN* screen_;
  termios shell_modes_;
  std::string end_sequence_;
  ColourDepth depth_ = ColourDepth::kMonochrome;
  GraphicsRenderer renderer_;
  Display last_;
  bool presented_ = false;
  bool graphics_shown_ = false;  // the last Draw showed the graphics screen
  bool closed_ = false;
  int cursor_state_ = 0;               // hidden: the screen starts with curs_set(0)
  bool cursor_after_picture_ = false;  // a picture was drawn since the cursor state was last sent
  std::array<std::optional<CellLook>, 256> looks_{};         // by attribute
  std::array<std::optional<CellLook>, 256> colour_looks_{};  // by foreground * 16 + background
  // At most 16 x 16 terminal colour combinations, besides the fixed pair 0.
  std::array<std::array<short, 2>, 16 * 16 + 1> pair_colours_{};
  short next_pair_ = 1;
};

}  // namespace

std::unique_ptr<Platform> CreateTerminalPlatform(std::string& error) {
  if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) {
    error = "standard input and output are not a terminal";
    return nullptr;
  }
  const char* term = std::getenv("TERM");
  if (term == nullptr || *term == '\0') {
    error = "TERM is not set, so the terminal type is unknown";
    return nullptr;
  }
  if (!UseUtf8Locale()) {
    error = "no UTF-8 locale is available (C.UTF-8 is needed to show the texts)";
    return nullptr;
  }
  termios shell_modes{};
  if (tcgetattr(STDOUT_FILENO, &shell_modes) != 0) {
    error = "the terminal modes cannot be read";
    return nullptr;
  }
  // Asked before ncurses opens the screen, so a refusal leaves the terminal untouched.
  error = RefusalOfTerminalType(term);
  if (!error.empty()) return nullptr;
  InstallTerminalSignalHandlers();
  // The question puts the input in raw mode for a moment: a signal meanwhile sets it back.
  ArmTerminalRestore(STDOUT_FILENO, shell_modes, "");
  const TerminalGraphics graphics = AskTerminalGraphics(STDIN_FILENO, STDOUT_FILENO);
  SCREEN* screen = newterm(term, stdout, stdin);
  if (screen == nullptr) {
    DisarmTerminalRestore();
    error = std::string("the terminal TERM=") + term + " cannot be opened";
    return nullptr;
  }
  auto platform = std::make_unique<TerminalPlatform>(screen, shell_modes, graphics);
  PushBackTypedInput(graphics.other_input);
  return platform;
}

}  // namespace slau
