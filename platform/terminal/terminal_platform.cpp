#include "platform/terminal/terminal_platform.h"

#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <ctime>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "console/text/cp866.h"
#include "platform/files/posix_files.h"
#include "platform/messages/messages.h"
#include "platform/png/screen_picture.h"
#include "platform/terminal/graphics/graphics_question.h"
#include "platform/terminal/graphics/graphics_renderer.h"
#include "platform/terminal/sequences/terminal_input_decoder.h"
#include "platform/terminal/sequences/terminal_screen_writer.h"
#include "platform/terminal/terminal_capabilities.h"
#include "platform/terminal/terminal_charset.h"
#include "platform/terminal/terminal_restore.h"
#include "platform/terminal/terminal_wakeup.h"

namespace slau {
namespace {

std::int64_t NowMs() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

// The modes of the program's screen: keys one at a time without echo, Enter read as CR, Ctrl+C
// and Ctrl+Z still signals.
termios ProgramModes(const termios& shell_modes) {
  termios modes = shell_modes;
  modes.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO);
  modes.c_iflag &= ~static_cast<tcflag_t>(ICRNL | INLCR | IGNCR);
  // No flow control: Ctrl+S (typed or pasted) would stop the output, and with it the program
  // and its restore when a signal ends it.
  modes.c_iflag &= ~static_cast<tcflag_t>(IXON | IXOFF);
  modes.c_cc[VMIN] = 1;
  modes.c_cc[VTIME] = 0;
  return modes;
}

// Everything is written, waiting where the terminal is non-blocking.
void WriteToTerminal(std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t count = write(STDOUT_FILENO, bytes.data(), bytes.size());
    if (count < 0 && errno == EINTR) continue;
    if (count < 0 && errno == EAGAIN) {
      pollfd output{STDOUT_FILENO, POLLOUT, 0};
      if (poll(&output, 1, 1000) > 0) continue;
    }
    if (count <= 0) return;
    bytes.remove_prefix(static_cast<std::size_t>(count));
  }
}

class TerminalPlatform final : public Platform {
 public:
  // How long an ending program waits for the terminal's answer to its question.
  static constexpr std::int64_t kLongestAnswerWaitMs = 300;

  TerminalPlatform(const termios& shell_modes, TerminalCharset charset,
                   TerminalDescription description)
      : shell_modes_(shell_modes),
        program_modes_(ProgramModes(shell_modes)),
        charset_(std::move(charset)),
        start_sequence_(std::move(description.start_sequence)),
        end_sequence_(std::move(description.end_sequence)),
        move_(description.controls.move),
        decoder_(charset_.input),
        renderer_(TerminalGraphics{}) {
    description.controls.encode = [this](char32_t character) -> const std::string& {
      return Encoded(character);
    };
    writer_.emplace(std::move(description.controls));
    wakeup_fd_ = WakeupFd();
    ReadSize();
    Open();
  }

  ~TerminalPlatform() override { Close(); }

  void Present(const Display& display) override {
    // Only what the mode shows is kept: the cells in text mode, the pixels too in graphics mode.
    last_.mode = display.mode;
    last_.cells = display.cells;
    last_.cursor_row = display.cursor_row;
    last_.cursor_column = display.cursor_column;
    last_.cursor_shown = display.cursor_shown;
    if (display.mode == ScreenMode::kGraphics) {
      last_.pixels = display.pixels;
      last_.background_colour = display.background_colour;
      AwaitGraphicsAnswer();
    }
    presented_ = true;
    Draw();
    if (!question_.Asked()) AskGraphicsQuestion();
  }

  Text NextKey() override {
    while (keys_.empty()) ReadInput(-1);
    Text key = std::move(keys_.front());
    keys_.pop_front();
    return key;
  }

  void DiscardTypedKeys() override {
    while (ReadInput(0)) {
    }
    keys_.clear();
  }

  void Pause(int milliseconds) override {
    timespec left{milliseconds / 1000, (milliseconds % 1000) * 1000000L};
    while (nanosleep(&left, &left) != 0 && errno == EINTR) {
    }
  }

  FileError RunProgramFile(const std::string& path) override {
    const FileError check = CheckProgramFile(path);
    if (check != FileError::kOk) return check;
    Close();
    const FileError error = ExecProgramFile(path);
    // Still here: the program could not be started. Back to the screen as it was.
    Open();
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
    CollectAnswers();
    closed_ = true;
    DisarmTerminalRestore();
    std::string out = renderer_.ClearText();
    out += end_sequence_;
    WriteToTerminal(out);
    tcsetattr(STDOUT_FILENO, TCSADRAIN, &shell_modes_);
  }

 private:
  // The program's modes and screen; the first frame follows in the same write as the screen's
  // start.
  void Open() {
    closed_ = false;
    tcsetattr(STDOUT_FILENO, TCSADRAIN, &program_modes_);
    ArmTerminalRestore(STDOUT_FILENO, shell_modes_, end_sequence_);
    pending_ = start_sequence_;
    writer_->Forget();
    writer_->ForgetCursor();
  }

  // Converted once for each character, by the C library for the locale's character set.
  const std::string& Encoded(char32_t character) {
    auto found = encoded_.find(character);
    if (found == encoded_.end()) {
      found = encoded_.emplace(character, EncodeForTerminal(character)).first;
    }
    return found->second;
  }

  void ReadSize() {
    winsize size{};
    if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_row > 0 && size.ws_col > 0) {
      rows_ = size.ws_row;
      columns_ = size.ws_col;
      pixels_wide_ = size.ws_xpixel;
      pixels_high_ = size.ws_ypixel;
    }
  }
  bool LargeEnough() const { return rows_ >= kScreenRows && columns_ >= kScreenColumns; }

  // Waits at most timeout_ms (-1: until something happens) for input, a resize or a continue
  // after a stop, and takes what came: keys into the queue, replies to the graphics question.
  // Whether input was read.
  bool ReadInput(int timeout_ms) {
    if (TakeResumed()) Resume();
    if (const auto deadline = decoder_.Deadline()) {
      const int left = static_cast<int>(std::max<std::int64_t>(0, *deadline - NowMs()));
      timeout_ms = timeout_ms < 0 ? left : std::min(timeout_ms, left);
    }
    pollfd waits[2] = {{STDIN_FILENO, POLLIN, 0}, {wakeup_fd_, POLLIN, 0}};
    const int ready = poll(waits, wakeup_fd_ >= 0 ? 2 : 1, timeout_ms);
    if (ready < 0 && errno != EINTR) EndOnHangUp();
    std::vector<TerminalInput> inputs;
    bool read_some = false;
    if (ready > 0 && (waits[0].revents & POLLIN)) {
      char buffer[4096];
      const ssize_t count = read(STDIN_FILENO, buffer, sizeof buffer);
      if (count == 0 || (count < 0 && errno != EINTR && errno != EAGAIN)) EndOnHangUp();
      read_some = count > 0;
      if (read_some) decoder_.Feed({buffer, static_cast<std::size_t>(count)}, NowMs(), inputs);
    } else if (ready > 0 && (waits[0].revents & (POLLHUP | POLLERR | POLLNVAL))) {
      EndOnHangUp();
    }
    decoder_.Expire(NowMs(), inputs);
    for (TerminalInput& input : inputs) {
      if (input.kind == TerminalInput::Kind::kReply) {
        TakeReply(input.text);
      } else if (!LargeEnough()) {
        // Keys typed while the size notice hides the screen would act unseen: they are dropped.
      } else if (input.text == kPictureKey) {
        TakePicture();
      } else {
        keys_.push_back(std::move(input.text));
      }
    }
    if (TakeWakeups()) {
      ReadSize();
      RedrawWhole();
    }
    if (TakeResumed()) Resume();
    return read_some;
  }

  // Nothing may be drawn over the program's screen: only a failure is told, by the bell.
  void TakePicture() {
    if (SaveScreenPicture(last_, std::time(nullptr)).error_number != 0) WriteToTerminal("\a");
  }

  // The terminal went away without a SIGHUP reaching us: end as that signal would.
  [[noreturn]] void EndOnHangUp() {
    Close();
    std::signal(SIGHUP, SIG_DFL);
    std::raise(SIGHUP);
    std::_Exit(128 + SIGHUP);
  }

  // Continued after a stop, which closed the screen: opened and drawn anew.
  void Resume() {
    Open();
    ReadSize();
    RedrawWhole();
  }

  void AskGraphicsQuestion() {
    question_.Ask(NowMs());
    // A terminal that knows no application program command may show the kitty query as text
    // where the cursor is: it is asked on the top-left cell, and that row is drawn again.
    std::string out = move_(0, 0);
    out += GraphicsQueries();
    writer_->ForgetRow(0);
    if (LargeEnough()) Compose(out);
    WriteToTerminal(out);
  }

  void TakeReply(std::string_view reply) {
    const bool was_answered = question_.Answered();
    question_.Take(reply);
    if (was_answered || !question_.Answered()) return;
    TerminalGraphics graphics = question_.Answer();
    if ((graphics.cell_width_px <= 0 || graphics.cell_height_px <= 0) && pixels_wide_ > 0 &&
        pixels_high_ > 0) {
      graphics.cell_width_px = pixels_wide_ / columns_;
      graphics.cell_height_px = pixels_high_ / rows_;
    }
    renderer_ = GraphicsRenderer(graphics);
  }

  // Entering the graph before the terminal has answered: the answer is waited for, as long as
  // it may still come; keys typed meanwhile stay queued in order.
  void AwaitGraphicsAnswer() {
    while (const auto until = question_.WaitUntil()) {
      const std::int64_t left = *until - NowMs();
      if (left <= 0) break;
      ReadInput(static_cast<int>(left));
    }
  }

  // The terminal's answer to the graphics question is still on its way when the program ends or
  // hands over soon after asking: it is read here, within a short time, so that it reaches
  // neither the shell nor the next program; what may be left of it is flushed.
  void CollectAnswers() {
    if (!question_.Asked() || question_.Answered()) return;
    const std::int64_t until = NowMs() + kLongestAnswerWaitMs;
    std::vector<TerminalInput> inputs;
    while (!question_.Answered()) {
      const std::int64_t left = until - NowMs();
      if (left <= 0) break;
      pollfd input{STDIN_FILENO, POLLIN, 0};
      if (poll(&input, 1, static_cast<int>(left)) <= 0 || !(input.revents & POLLIN)) break;
      char buffer[4096];
      const ssize_t count = read(STDIN_FILENO, buffer, sizeof buffer);
      if (count <= 0) break;
      inputs.clear();
      decoder_.Feed({buffer, static_cast<std::size_t>(count)}, NowMs(), inputs);
      for (TerminalInput& input_read : inputs) {
        if (input_read.kind == TerminalInput::Kind::kReply) {
          TakeReply(input_read.text);
        } else {
          keys_.push_back(std::move(input_read.text));  // for the screen, if it comes back
        }
      }
    }
    if (!question_.Answered()) tcflush(STDIN_FILENO, TCIFLUSH);
  }

  bool ShowsGraphics() const {
    return presented_ && last_.mode == ScreenMode::kGraphics && LargeEnough();
  }

  void Draw() {
    std::string out = std::move(pending_);
    pending_.clear();
    Compose(out);
    WriteToTerminal(out);
  }

  // Appends what shows the last display (or the size notice) as it is now.
  void Compose(std::string& out) {
    const bool graphics = ShowsGraphics();
    if (graphics_shown_ && !graphics) TakePictureAway(out);
    graphics_shown_ = graphics;
    if (!LargeEnough()) {
      DrawSizeNotice(out);
      return;
    }
    if (!presented_) return;
    if (graphics && renderer_.ShowsPixels()) {
      DrawPixels(out);
      return;
    }
    if (graphics) {
      const std::vector<SymbolCell> symbols = renderer_.SymbolCells(last_);
      for (std::size_t i = 0; i < cells_.size(); ++i) {
        cells_[i] = {symbols[i].character,
                     LookOfColours(symbols[i].foreground, symbols[i].background)};
      }
      writer_->Write(cells_, 1, 1, false, out);
      return;
    }
    for (std::size_t i = 0; i < cells_.size(); ++i) {
      const Cell& cell = last_.cells[i];
      cells_[i] = {kCp866Glyphs[cell.character], LookOfAttribute(cell.attribute)};
    }
    if (cursor_after_picture_) {
      writer_->ForgetCursor();
      cursor_after_picture_ = false;
    }
    writer_->Write(cells_, last_.cursor_row, last_.cursor_column, last_.cursor_shown, out);
  }

  // After a resize or a return from outside: nothing of what the terminal shows is trusted.
  void RedrawWhole() {
    std::string out = std::move(pending_);
    pending_.clear();
    TakePictureAway(out);
    Compose(out);
    WriteToTerminal(out);
  }

  // Pixels are drawn past the cells: they are deleted where the terminal keeps them, and the
  // cells are drawn anew.
  void TakePictureAway(std::string& out) {
    out += renderer_.ClearText();
    renderer_.Forget();
    writer_->Forget();
  }

  // Blank cells in the background colour under the pixel picture: a terminal that draws less of
  // the image than the cells hold (whole sixel bands only, a cell size it got wrong) shows the
  // background there, not black.
  void DrawPixels(std::string& out) {
    const int background = last_.background_colour & 15;
    cells_.fill({U' ', LookOfColours(background, background)});
    writer_->Write(cells_, 1, 1, false, out);
    const std::string picture = renderer_.PixelText(last_);
    if (picture.empty()) return;  // unchanged: waiting for a key sends nothing
    // An earlier picture in the same graphics screen is replaced, not stacked. Some terminals
    // show the cursor again after an image (mlterm): its state is said again after each picture
    // and once on the screen that follows.
    out += renderer_.ClearText();
    out += renderer_.PicturePlacement(picture);
    writer_->CursorSentHome(out);
    cursor_after_picture_ = true;
  }

  void DrawSizeNotice(std::string& out) {
    writer_->Forget();
    out += writer_->Controls().attributes_off;
    out += writer_->Controls().clear_all;
    std::u32string size(1, U'(');
    size += Digits(columns_);
    size += U" \u00D7 ";
    size += Digits(rows_);
    size += U')';
    const std::u32string lines[] = {messages::TerminalTooSmall(U"80 \u00D7 25"), size};
    const int top = std::max(0, (rows_ - 2) / 2);
    for (int i = 0; i < 2; ++i) {
      std::u32string line = lines[i];
      if (static_cast<int>(line.size()) > columns_) line.resize(static_cast<std::size_t>(columns_));
      const int column = std::max(0, (columns_ - static_cast<int>(line.size())) / 2);
      out += move_(top + i, column);
      for (const char32_t character : line) out += Encoded(character);
    }
    writer_->SetCursor(1, 1, false, out);
  }

  static std::u32string Digits(int value) {
    const std::string text = std::to_string(value);
    return std::u32string(text.begin(), text.end());
  }

  termios shell_modes_;
  termios program_modes_;
  TerminalCharset charset_;
  std::string start_sequence_;
  std::string end_sequence_;
  std::function<std::string(int, int)> move_;
  std::optional<TerminalScreenWriter> writer_;
  TerminalInputDecoder decoder_;
  GraphicsQuestion question_;
  GraphicsRenderer renderer_;
  std::unordered_map<char32_t, std::string> encoded_;
  std::deque<Text> keys_;
  std::string pending_;  // written with the next frame
  Display last_;
  TerminalCells cells_{};
  int rows_ = kScreenRows, columns_ = kScreenColumns;
  int pixels_wide_ = 0, pixels_high_ = 0;
  int wakeup_fd_ = -1;
  bool presented_ = false;
  bool graphics_shown_ = false;  // the last frame showed the graphics screen
  bool closed_ = true;
  bool cursor_after_picture_ = false;  // a picture was drawn since the cursor state was last sent
};

}  // namespace

std::unique_ptr<Platform> CreateTerminalPlatform(std::string& error) {
  if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) {
    error = messages::NotATerminal();
    return nullptr;
  }
  const char* term = std::getenv("TERM");
  if (term == nullptr || *term == '\0') {
    error = messages::NoTerminalType();
    return nullptr;
  }
  std::optional<TerminalCharset> charset = TakeTerminalCharset(error);
  if (!charset) return nullptr;
  termios shell_modes{};
  if (tcgetattr(STDOUT_FILENO, &shell_modes) != 0) {
    error = messages::TerminalModesUnreadable();
    return nullptr;
  }
  std::optional<TerminalDescription> description = DescribeTerminal(term, error);
  if (!description) return nullptr;
  InstallTerminalSignalHandlers();
  return std::make_unique<TerminalPlatform>(shell_modes, std::move(*charset),
                                            std::move(*description));
}

}  // namespace slau
