#include "platform/windows/windows_platform.h"

#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <ctime>
#include <deque>
#include <string>
#include <vector>

#include "console/text/cp866.h"
#include "platform/files/posix_files.h"
#include "platform/frame/blink_clock.h"
#include "platform/frame/display_frame.h"
#include "platform/messages/messages.h"
#include "platform/png/screen_picture.h"
#include "platform/terminal/graphics/graphics_question.h"
#include "platform/terminal/graphics/graphics_renderer.h"
#include "platform/windows/windows_console.h"
#include "platform/windows/windows_input.h"
#include "platform/windows/windows_output.h"

namespace slau {
namespace {

std::int64_t NowMs() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

class WindowsConsolePlatform final : public Platform {
 public:
  // How long an ending program waits for the console's answer to its question.
  static constexpr std::int64_t kLongestAnswerWaitMs = 300;

  WindowsConsolePlatform() : writer_(VirtualTerminalControls()), renderer_(TerminalGraphics{}) {
    ReadSize();
    Open();
  }
  ~WindowsConsolePlatform() override { Close(); }

  void Present(const Display& display) override {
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
    presented_at_ms_ = NowMs();
    blinking_ = BlinkingPartsOf(last_);
    phase_ = BlinkPhase{};
    Draw();
    if (!question_.Asked()) AskGraphicsQuestion();
  }

  Text NextKey() override {
    while (keys_.empty()) {
      ReadInput(WaitMs());
      FollowBlink();
    }
    Text key = std::move(keys_.front());
    keys_.pop_front();
    return key;
  }

  void DiscardTypedKeys() override {
    while (ReadInput(0)) {
    }
    keys_.clear();
  }

  void Pause(int milliseconds) override { Sleep(static_cast<DWORD>(std::max(0, milliseconds))); }

  // The follow-on program shares the console; when it cannot be started the screen comes back.
  FileError RunProgramFile(const std::string& path) override {
    const FileError check = CheckProgramFile(path);
    if (check != FileError::kOk) return check;
    Close();
    const FileError error = ExecProgramFile(path);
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
    std::string out = renderer_.ClearText();
    out += kConsoleScreenEnd;
    CloseConsoleScreen(out);
  }

 private:
  void Open() {
    closed_ = false;
    OpenConsoleScreen(kConsoleScreenStart, kConsoleScreenEnd);
    writer_.Forget();
    writer_.ForgetCursor();
  }

  void ReadSize() {
    const ConsoleSize size = ConsoleWindowSize();
    if (size.rows > 0 && size.columns > 0) {
      rows_ = size.rows;
      columns_ = size.columns;
    }
  }
  bool LargeEnough() const { return rows_ >= kScreenRows && columns_ >= kScreenColumns; }

  // Until the next blink step or the end of an open sequence; INFINITE when neither comes.
  DWORD WaitMs() const {
    std::int64_t wait = -1;
    if (presented_ && LargeEnough()) {
      wait = MillisecondsToNextBlink(NowMs() - presented_at_ms_, blinking_);
    }
    if (const auto deadline = decoder_.Deadline()) {
      const std::int64_t left = std::max<std::int64_t>(0, *deadline - NowMs());
      wait = wait < 0 ? left : std::min(wait, left);
    }
    return wait < 0 ? INFINITE : static_cast<DWORD>(wait);
  }

  // Waits at most timeout_ms for input and takes what came: keys into the queue, replies to the
  // graphics question, a new size. Whether anything was read.
  bool ReadInput(DWORD timeout_ms) {
    const HANDLE input = ConsoleInputHandle();
    std::vector<TerminalInput> inputs;
    bool read_some = false, resized = false;
    if (WaitForSingleObject(input, timeout_ms) == WAIT_OBJECT_0) {
      INPUT_RECORD records[128];
      DWORD count = 0;
      if (ReadConsoleInputW(input, records, 128, &count) && count > 0) {
        read_some = true;
        std::vector<ConsoleKeyRecord> keys;
        for (DWORD i = 0; i < count; ++i) {
          if (records[i].EventType == WINDOW_BUFFER_SIZE_EVENT) resized = true;
          if (records[i].EventType != KEY_EVENT) continue;
          const KEY_EVENT_RECORD& key = records[i].Event.KeyEvent;
          keys.push_back({{key.bKeyDown != 0, key.wVirtualKeyCode,
                           static_cast<char16_t>(key.uChar.UnicodeChar), key.dwControlKeyState},
                          std::max<int>(1, key.wRepeatCount)});
        }
        decoder_.Take(keys, NowMs(), inputs);
      }
    }
    decoder_.Expire(NowMs(), inputs);
    TakeInputs(inputs);
    if (resized) {
      ReadSize();
      RedrawWhole();
    }
    return read_some;
  }

  void TakeInputs(std::vector<TerminalInput>& inputs) {
    for (TerminalInput& input : inputs) {
      if (input.kind == TerminalInput::Kind::kReply) {
        TakeReply(input.text);
      } else if (!LargeEnough()) {
        // Keys typed while the size notice hides the screen would act unseen: they are dropped.
      } else if (input.text == kPictureKey) {
        if (SaveScreenPicture(last_, std::time(nullptr)).error_number != 0) WriteToConsole("\a");
      } else {
        keys_.push_back(std::move(input.text));
      }
    }
  }

  // The cursor and blinking characters follow the PC's clock from the moment of the last
  // frame; only a step that changes something is drawn.
  void FollowBlink() {
    if (!presented_ || (!blinking_.characters && !blinking_.cursor)) return;
    const BlinkPhase phase = BlinkPhaseAt(NowMs() - presented_at_ms_);
    if (phase == phase_) return;
    phase_ = phase;
    Draw();
  }

  void AskGraphicsQuestion() {
    question_.Ask(NowMs());
    // A console that shows an unknown command as text shows it on the top-left cell, and that
    // row is drawn again.
    std::string out = writer_.Controls().move(0, 0);
    out += GraphicsQueries();
    writer_.ForgetRow(0);
    if (LargeEnough()) Compose(out);
    WriteToConsole(out);
  }

  void TakeReply(std::string_view reply) {
    const bool was_answered = question_.Answered();
    question_.Take(reply);
    if (was_answered || !question_.Answered()) return;
    renderer_ = GraphicsRenderer(question_.Answer());
  }

  void AwaitGraphicsAnswer() {
    while (const auto until = question_.WaitUntil()) {
      const std::int64_t left = *until - NowMs();
      if (left <= 0) break;
      ReadInput(static_cast<DWORD>(left));
    }
  }

  // The answer still on its way when the program ends or hands over would reach the shell as
  // typed text: it is read here, within a short time, and what may be left of it is dropped.
  void CollectAnswers() {
    if (!question_.Asked() || question_.Answered()) return;
    const std::int64_t until = NowMs() + kLongestAnswerWaitMs;
    while (!question_.Answered()) {
      const std::int64_t left = until - NowMs();
      if (left <= 0 || !ReadInput(static_cast<DWORD>(left))) break;
    }
    if (!question_.Answered()) FlushConsoleInputBuffer(ConsoleInputHandle());
  }

  bool ShowsGraphics() const {
    return presented_ && last_.mode == ScreenMode::kGraphics && LargeEnough();
  }

  void Draw() {
    std::string out;
    Compose(out);
    WriteToConsole(out);
  }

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
      writer_.Write(cells_, 1, 1, false, out);
      return;
    }
    ComposeText(out);
  }

  // Blinking characters show as blanks in their background in the off phase.
  void ComposeText(std::string& out) {
    for (std::size_t i = 0; i < cells_.size(); ++i) {
      const Cell& cell = last_.cells[i];
      const bool hidden = (cell.attribute & 0x80) != 0 && !phase_.characters_shown;
      cells_[i] = {hidden ? U' ' : kCp866Glyphs[cell.character], LookOfAttribute(cell.attribute)};
    }
    if (cursor_after_picture_) {
      writer_.ForgetCursor();
      cursor_after_picture_ = false;
    }
    writer_.Write(cells_, last_.cursor_row, last_.cursor_column,
                  last_.cursor_shown && phase_.cursor_shown, out);
  }

  // After a resize or a return from another program: nothing the console shows is trusted.
  void RedrawWhole() {
    std::string out;
    TakePictureAway(out);
    Compose(out);
    WriteToConsole(out);
  }

  void TakePictureAway(std::string& out) {
    out += renderer_.ClearText();
    renderer_.Forget();
    writer_.Forget();
  }

  // Blank cells in the background colour under the pixel picture, as the terminal does.
  void DrawPixels(std::string& out) {
    const int background = last_.background_colour & 15;
    cells_.fill({U' ', LookOfColours(background, background)});
    writer_.Write(cells_, 1, 1, false, out);
    const std::string picture = renderer_.PixelText(last_);
    if (picture.empty()) return;
    out += renderer_.ClearText();
    out += renderer_.PicturePlacement(picture);
    writer_.CursorSentHome(out);
    cursor_after_picture_ = true;
  }

  void DrawSizeNotice(std::string& out) {
    writer_.Forget();
    out += writer_.Controls().attributes_off;
    out += writer_.Controls().clear_all;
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
      out += writer_.Controls().move(top + i, column);
      for (const char32_t character : line) out += Utf8OfCharacter(character);
    }
    writer_.SetCursor(1, 1, false, out);
  }

  static std::u32string Digits(int value) {
    const std::string text = std::to_string(value);
    return std::u32string(text.begin(), text.end());
  }

  TerminalScreenWriter writer_;
  ConsoleInputDecoder decoder_;
  GraphicsQuestion question_;
  GraphicsRenderer renderer_;
  std::deque<Text> keys_;
  Display last_;
  TerminalCells cells_{};
  int rows_ = kScreenRows, columns_ = kScreenColumns;
  std::int64_t presented_at_ms_ = 0;
  BlinkingParts blinking_;
  BlinkPhase phase_;
  bool presented_ = false;
  bool graphics_shown_ = false;
  bool closed_ = true;
  bool cursor_after_picture_ = false;
};

}  // namespace

std::unique_ptr<Platform> CreateWindowsConsolePlatform(std::string& error) {
  if (!TakeConsole(error)) return nullptr;
  return std::make_unique<WindowsConsolePlatform>();
}

void RestoreWindowsConsoleNow() {
  RestoreConsoleScreenNow();
}

}  // namespace slau
