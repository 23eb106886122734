// The real window on a private X server: started the way a desktop starts it (no terminal, a
// display), keys typed through the X server with xdotool, the screen read back from the server.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <thread>

#include <sys/stat.h>
#include <sys/wait.h>

#include "platform/common/display_picture.h"
#include "platform/window/window_scaling.h"
#include "tests/support/session.h"
#include "tests/support/temporary_directory.h"
#include "tests/window/xvfb_server.h"

namespace slau {
namespace {

using namespace std::chrono_literals;

std::string FileText(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

struct WindowGeometry {
  int x = 0, y = 0, width = 0, height = 0;
};

// xdotool's --shell output: X=..., Y=..., WIDTH=..., HEIGHT=...
WindowGeometry ParseGeometry(const std::string& text) {
  WindowGeometry geometry;
  std::istringstream lines(text);
  std::string line;
  while (std::getline(lines, line)) {
    const auto equals = line.find('=');
    if (equals == std::string::npos) continue;
    const std::string name = line.substr(0, equals);
    const int value = std::atoi(line.c_str() + equals + 1);
    if (name == "X") geometry.x = value;
    if (name == "Y") geometry.y = value;
    if (name == "WIDTH") geometry.width = value;
    if (name == "HEIGHT") geometry.height = value;
  }
  return geometry;
}

// How many pixels of the window differ from the picture scaled twice (0: the same picture).
long DifferingPixels(const testing::Screenshot& shot, const WindowGeometry& window,
                     const RgbPicture& picture) {
  if (picture.width != kFrameWidth || picture.height != kFrameHeight) return -1;
  long differing = 0;
  for (int y = 0; y < kFrameHeight * kDefaultScale; ++y) {
    for (int x = 0; x < kFrameWidth * kDefaultScale; ++x) {
      const int sx = window.x + x;
      const int sy = window.y + y;
      if (sx >= shot.width || sy >= shot.height) return -1;
      const std::size_t at =
          (static_cast<std::size_t>(y / kDefaultScale) * picture.width + x / kDefaultScale) * 3;
      const std::uint32_t expected =
          (picture.bytes[at] << 16) | (picture.bytes[at + 1] << 8) | picture.bytes[at + 2];
      differing += shot.At(sx, sy) != expected;
    }
  }
  return differing;
}

class WindowXvfbTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!testing::XvfbAndXdotoolAvailable()) GTEST_SKIP() << "Xvfb or xdotool is not installed";
    server_ = std::make_unique<testing::XvfbServer>(1600, 1000, directory_.path().string());
    ASSERT_TRUE(server_->running()) << FileText(directory_.path().string() + "/xvfb.log");
  }

  std::string Xdotool(const std::string& arguments) {
    int status = -1;
    const std::string output = server_->Run("timeout 10 xdotool " + arguments, &status);
    EXPECT_EQ(status, 0) << "xdotool " << arguments;
    return output;
  }

  // Waits until the window shows the picture scaled twice; the number of differing pixels of
  // the last look otherwise.
  long WaitForPicture(const WindowGeometry& window, const RgbPicture& picture) {
    long differing = -1;
    const auto deadline = std::chrono::steady_clock::now() + 5s;
    do {
      if (const auto shot = server_->TakeScreenshot()) {
        differing = DifferingPixels(*shot, window, picture);
        if (differing == 0) return 0;
      }
      std::this_thread::sleep_for(50ms);
    } while (std::chrono::steady_clock::now() < deadline);
    return differing;
  }

  testing::TemporaryDirectory directory_;
  std::unique_ptr<testing::XvfbServer> server_;
};

TEST_F(WindowXvfbTest, ADesktopStartOpensTheWindowThatTakesKeysAndHandsOver) {
  const std::string directory = directory_.path().string();
  {
    std::ofstream program(directory + "/NMG.EXE");
    program << "#!/bin/sh\necho handed over > handed_over.txt\nexit 7\n";
  }
  chmod((directory + "/NMG.EXE").c_str(), 0755);

  // No option and no terminal on standard input: the window is the default.
  testing::ChildProcess slau({SLAU_BINARY, "--record", "keys.txt"},
                             {"DISPLAY=" + server_->display(), "LC_ALL=C.UTF-8", "SDL_VIDEODRIVER"},
                             directory, directory + "/slau.log");
  const std::string id = Xdotool("search --sync --onlyvisible --name '^slau$'");
  ASSERT_FALSE(id.empty());
  const std::string window = id.substr(0, id.find('\n'));
  const WindowGeometry geometry = ParseGeometry(Xdotool("getwindowgeometry --shell " + window));
  EXPECT_EQ(geometry.width, kFrameWidth * kDefaultScale);
  EXPECT_EQ(geometry.height, kFrameHeight * kDefaultScale);

  Xdotool("windowfocus --sync " + window);
  Xdotool("key --delay 40 Down");
  Xdotool("type --delay 40 " + testing::ShellQuote("aЖ"));  // characters the menu ignores
  const testing::SessionResult expected = testing::RunSession("{Down}aЖ");
  EXPECT_EQ(WaitForPicture(geometry, DisplayPicture(expected.display)), 0)
      << FileText(directory + "/slau.log");

  // Item 3, the farewell screen, then any key hands over to NMG.EXE.
  Xdotool("key --delay 40 Down Return");
  const testing::SessionResult farewell = testing::RunSession("{Down}aЖ{Down}{Enter}");
  EXPECT_EQ(WaitForPicture(geometry, DisplayPicture(farewell.display)), 0);
  Xdotool("key --delay 40 x");
  EXPECT_EQ(slau.Wait(10s), 7) << FileText(directory + "/slau.log");
  EXPECT_EQ(FileText(directory + "/handed_over.txt"), "handed over\n");
  // The record breaks its lines where it likes; line ends carry no keys.
  std::string recorded = FileText(directory + "/keys.txt");
  std::erase(recorded, '\n');
  EXPECT_EQ(recorded, "{Down}aЖ{Down}{Enter}x");
}

// For the sanitizer builds: a leak of a system library is not the program's.
const std::string kLeakSuppressions = "LSAN_OPTIONS=suppressions=" SLAU_SOURCE_DIR
                                      "/tests/window/lsan_suppressions.txt:print_suppressions=0";

TEST(WindowChoice, WithoutATerminalOrADisplayTheRunIsRefused) {
  testing::TemporaryDirectory directory;
  const struct {
    const char* environment;
    const char* options;
    const char* message;
  } cases[] = {
      {"env -u DISPLAY -u WAYLAND_DISPLAY", "", "no graphical display"},
      {"env -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER DISPLAY=:65000", "--window",
       "the window cannot be opened"},
  };
  for (const auto& c : cases) {
    const std::string command = std::string(c.environment) + " " + kLeakSuppressions +
                                " timeout 10 " + testing::ShellQuote(SLAU_BINARY) + " " +
                                c.options + " </dev/null >out.txt 2>err.txt";
    const int result = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(result)) << command;
    EXPECT_EQ(WEXITSTATUS(result), 2) << command;
    const std::string error = FileText("err.txt");
    EXPECT_NE(error.find(c.message), std::string::npos) << error;
    EXPECT_EQ(std::count(error.begin(), error.end(), '\n'), 1) << error;
    EXPECT_EQ(FileText("out.txt"), "");
  }
}

}  // namespace
}  // namespace slau
