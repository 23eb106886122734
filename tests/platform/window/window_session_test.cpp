// The window realisation on SDL's dummy video driver: no display is needed, the keys come as the
// SDL events a person's key presses make, and the pixels are read back from the window.

#include <SDL.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "console/text/key_notation.h"
#include "platform/common/forwarding_platform.h"
#include "platform/frame/blink_clock.h"
#include "platform/frame/pc_palette.h"
#include "platform/window/window_platform.h"
#include "platform/window/window_scaling.h"
#include "shell/program.h"
#include "shell/run_program.h"
#include "tests/platform/png/png_picture.h"
#include "tests/platform/window/sdl_key_events.h"
#include "tests/platform/window/xvfb_server.h"
#include "tests/support/temporary_directory.h"

namespace slau {
namespace {

std::vector<Text> Keys(std::string_view notation) {
  const auto keys = ParseKeyNotation(notation);
  EXPECT_TRUE(keys) << notation;
  return keys ? *keys : std::vector<Text>{};
}

// Hands the window each scripted key as SDL events when the program asks for it, checks the key
// text that comes back, and counts the frames drawn between two reads. When the keys run out,
// the window is closed as a person closes it.
class KeyFeeder : public ForwardingPlatform {
 public:
  using AtEnd = std::function<void(WindowPlatform&)>;
  KeyFeeder(WindowPlatform& window, std::vector<Text> keys, AtEnd at_end)
      : ForwardingPlatform(window),
        window_(window),
        keys_(std::move(keys)),
        at_end_(std::move(at_end)) {}

  Text NextKey() override {
    frames_per_key_.push_back(window_.FramesDrawn() - frames_at_last_read_);
    if (next_ == keys_.size()) {
      if (at_end_) at_end_(window_);
      SDL_Event close{};
      close.type = SDL_WINDOWEVENT;
      close.window.event = SDL_WINDOWEVENT_CLOSE;
      close.window.windowID = SDL_GetWindowID(window_.window());
      SDL_PushEvent(&close);
      return window_.NextKey();
    }
    testing::PushKeyEvents(keys_[next_]);
    const Text key = window_.NextKey();
    EXPECT_EQ(key, keys_[next_]) << "key " << next_;
    ++next_;
    frames_at_last_read_ = window_.FramesDrawn();
    return key;
  }

  // Entry 0: the frames up to the first wait; entry i: those drawn in answer to key i.
  const std::vector<long>& frames_per_key() const { return frames_per_key_; }

 private:
  WindowPlatform& window_;
  std::vector<Text> keys_;
  AtEnd at_end_;
  std::size_t next_ = 0;
  long frames_at_last_read_ = 0;
  std::vector<long> frames_per_key_;
};

// Every pixel of the window is the frame scaled at its placement, black around it.
::testing::AssertionResult WindowShowsFrame(WindowPlatform& window, const Frame& frame) {
  SDL_Surface* surface = SDL_GetWindowSurface(window.window());
  if (surface == nullptr) return ::testing::AssertionFailure() << SDL_GetError();
  const FramePlacement placement = PlaceFrame(surface->w, surface->h);
  if (SDL_MUSTLOCK(surface)) SDL_LockSurface(surface);
  ::testing::AssertionResult result = ::testing::AssertionSuccess();
  for (int y = 0; y < surface->h && result; ++y) {
    for (int x = 0; x < surface->w; ++x) {
      const auto* at = static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch +
                       x * surface->format->BytesPerPixel;
      Uint32 value = 0;
      std::memcpy(&value, at, surface->format->BytesPerPixel);
      Uint8 red = 0, green = 0, blue = 0;
      SDL_GetRGB(value, surface->format, &red, &green, &blue);
      const int fx = (x - placement.x) / placement.scale;
      const int fy = (y - placement.y) / placement.scale;
      const bool inside =
          x >= placement.x && y >= placement.y && fx < kFrameWidth && fy < kFrameHeight;
      const Rgb expected = inside ? kPcPalette[frame.At(fx, fy)] : Rgb{};
      if (red != expected.red || green != expected.green || blue != expected.blue) {
        result = ::testing::AssertionFailure()
                 << "window pixel " << x << "," << y << " of " << surface->w << "x" << surface->h;
        break;
      }
    }
  }
  if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
  return result;
}

class WindowSessionTest : public ::testing::Test {
 protected:
  void SetUp() override { setenv("SDL_VIDEODRIVER", "dummy", 1); }
  void TearDown() override { unsetenv("SDL_VIDEODRIVER"); }

  std::unique_ptr<WindowPlatform> OpenWindow() {
    std::string error;
    auto window = WindowPlatform::Open(error);
    EXPECT_TRUE(window) << error;
    return window;
  }

  struct Outcome {
    int status = -1;
    std::vector<long> frames_per_key;
    std::unique_ptr<Frame> frame;  // what the window showed when it was closed
  };

  // Runs the whole program in the window with the keys, then closes the window.
  Outcome RunInWindow(std::string_view notation, KeyFeeder::AtEnd at_end = {}) {
    Outcome outcome;
    auto window = OpenWindow();
    if (!window) return outcome;
    KeyFeeder feeder(*window, Keys(notation), std::move(at_end));
    auto program = std::make_unique<Program>(feeder);
    outcome.status = RunProgram(*program);
    outcome.frames_per_key = feeder.frames_per_key();
    outcome.frame = std::make_unique<Frame>(window->ShownFrame());
    return outcome;
  }

  testing::TemporaryDirectory directory_;  // the graph writes its picture files
};

TEST_F(WindowSessionTest, ScriptedSessionsDrawThePixelsOfThePngDump) {
  // A follow-on program that exists but cannot be started: the window closes for the hand-over,
  // comes back and shows the fatal report.
  {
    std::ofstream program("NMG.EXE", std::ios::binary);
    program << "\x7f\x01garbage\n";
  }
  std::filesystem::permissions("NMG.EXE", std::filesystem::perms::owner_all);
  const std::pair<const char*, int> sessions[] = {
      {"{Down}", 0},
      {"{Enter}2{Enter}1.5{Enter}", 0},  // a blinking prompt and the cursor of the entry field
      {"{Down}{Enter}0{Enter}0{Enter}10{Enter}100{End}n1{Enter}yNyay{Left}{Enter}", 0},  // graph
      {"{Up}{Enter}x", 1},  // the failed hand-over
  };
  for (const auto& [keys, status] : sessions) {
    SCOPED_TRACE(keys);
    const std::string png = "dump.png";
    const std::string command = testing::ShellQuote(SLAU_BINARY) + " --headless --keys " +
                                testing::ShellQuote(keys) + " --dump /dev/null --dump-png " + png;
    const int result = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(result) && WEXITSTATUS(result) == status) << command;
    const auto picture = testing::ReadPng(png);
    ASSERT_TRUE(picture);

    bool window_checked = false;
    const Outcome outcome = RunInWindow(keys, [&](WindowPlatform& window) {
      window_checked = true;
      EXPECT_TRUE(WindowShowsFrame(window, window.ShownFrame()));
    });
    EXPECT_TRUE(window_checked);
    EXPECT_EQ(outcome.status, status == 0 ? kWindowClosedStatus : status);
    ASSERT_TRUE(outcome.frame);

    // The dump and the window both show the graphics screen with each of its rows twice.
    ASSERT_EQ(picture->width, kFrameWidth);
    ASSERT_EQ(picture->height, kFrameHeight);
    EXPECT_TRUE(FrameRgb(*outcome.frame) == picture->bytes);
  }
}

TEST_F(WindowSessionTest, EachKeyThatChangesTheScreenDrawsOneFrame) {
  // Down, Down, Up and Up move the highlight; "x" and F1 change nothing on the menu.
  const Outcome outcome = RunInWindow("{Down}{Down}x{Up}{F1}{Up}");
  ASSERT_EQ(outcome.frames_per_key.size(), 7u);
  const std::vector<long> answers(outcome.frames_per_key.begin() + 1, outcome.frames_per_key.end());
  EXPECT_EQ(answers, (std::vector<long>{1, 1, 0, 1, 0, 1}));
}

// The window shows nothing before the first display, and the events of its mapping (shown,
// exposed), already there when that display comes, ask for no frame of their own.
TEST_F(WindowSessionTest, TheFirstFrameIsTheFirstDisplayAndTheOpeningAsksForNoOther) {
  auto window = OpenWindow();
  ASSERT_TRUE(window);
  window->Pause(0);
  EXPECT_EQ(window->FramesDrawn(), 0);
  auto display = std::make_unique<Display>();
  display->At(3, 7) = {'A', MakeAttribute(14, 1)};
  window->Present(*display);
  EXPECT_EQ(window->FramesDrawn(), 1);
  window->Pause(50);
  EXPECT_EQ(window->FramesDrawn(), 1);
  auto frame = std::make_unique<Frame>();
  RenderFrame(*display, {true, true}, *frame);
  EXPECT_TRUE(window->ShownFrame() == *frame);
  EXPECT_TRUE(WindowShowsFrame(*window, *frame));
}

TEST_F(WindowSessionTest, ClosingTheWindowEndsTheRunAnywhere) {
  // In the middle of the linear system's entry, and on the fatal report without NMG.EXE, which
  // has ended the run with its own status already.
  const std::pair<const char*, int> cases[] = {{"{Enter}3{Enter}1{Enter}", kWindowClosedStatus},
                                               {"{Down}{Down}{Enter}x", 1}};
  for (const auto& [keys, status] : cases) {
    SCOPED_TRACE(keys);
    const Outcome outcome = RunInWindow(keys);
    EXPECT_EQ(outcome.status, status);
  }
}

TEST_F(WindowSessionTest, KeysWaitInOrderAndDiscardingDropsThem) {
  auto window = OpenWindow();
  ASSERT_TRUE(window);
  for (const Text& key : Keys("aЖ{Up}{Enter}")) testing::PushKeyEvents(key);
  EXPECT_EQ(window->NextKey(), "a");
  EXPECT_EQ(window->NextKey(), Keys("Ж").front());
  EXPECT_EQ(window->NextKey(), Keys("{Up}").front());
  // Enter was typed and not read: the discarding drops it, so the next key read is "b".
  window->DiscardTypedKeys();
  testing::PushKeyEvents("b");
  EXPECT_EQ(window->NextKey(), "b");
}

TEST_F(WindowSessionTest, BlinkingIsDrawnOnItsTimerOnly) {
  auto window = OpenWindow();
  ASSERT_TRUE(window);
  auto display = std::make_unique<Display>();
  window->Present(*display);
  window->Pause(0);  // the window's own first events: shown, exposed
  long frames = window->FramesDrawn();
  window->Pause(300);
  EXPECT_EQ(window->FramesDrawn(), frames) << "nothing blinks, yet frames were drawn";

  display->At(5, 5) = {0x86, MakeAttribute(16 + 5, 3)};  // a blinking Ж
  window->Present(*display);
  frames = window->FramesDrawn();
  window->Pause(250);
  // The characters are off from 229 ms to 457 ms: at least one frame was drawn for that.
  EXPECT_GE(window->FramesDrawn(), frames + 1);
  EXPECT_LE(window->FramesDrawn(), frames + 2);
  auto off = std::make_unique<Frame>();
  RenderFrame(*display, {false, true}, *off);
  auto on = std::make_unique<Frame>();
  RenderFrame(*display, {true, true}, *on);
  EXPECT_TRUE(window->ShownFrame() == *off || window->ShownFrame() == *on);
  EXPECT_TRUE(WindowShowsFrame(*window, window->ShownFrame()));
}

TEST_F(WindowSessionTest, AResizedWindowShowsTheFrameAtTheLargestWholeScale) {
  auto window = OpenWindow();
  ASSERT_TRUE(window);
  auto display = std::make_unique<Display>();
  for (int column = 1; column <= 80; ++column) {
    display->At(1, column) = {0xDB, MakeAttribute(column % 16, 1)};
    display->At(25, column) = {'W', MakeAttribute(14, column % 8)};
  }
  window->Present(*display);
  EXPECT_TRUE(WindowShowsFrame(*window, window->ShownFrame()));
  for (const auto& [width, height] : {std::pair{2000, 1300}, std::pair{1000, 1000}}) {
    SDL_SetWindowSize(window->window(), width, height);
    window->Pause(0);  // the resize event
    SDL_Surface* surface = SDL_GetWindowSurface(window->window());
    ASSERT_TRUE(surface);
    EXPECT_EQ(surface->w, width);
    EXPECT_TRUE(WindowShowsFrame(*window, window->ShownFrame())) << width << "x" << height;
  }
}

}  // namespace
}  // namespace slau
