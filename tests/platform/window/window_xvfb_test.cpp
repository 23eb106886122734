// The real window on a private X server: started the way a desktop starts it (no terminal, a
// display), keys typed through the X server with xdotool, the screen read back from the server.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <sys/stat.h>
#include <sys/wait.h>

#include "platform/frame/display_picture.h"
#include "platform/window/window_scaling.h"
#include "tests/platform/png/png_picture.h"
#include "tests/platform/window/xvfb_server.h"
#include "tests/support/session.h"
#include "tests/support/system_leaks.h"
#include "tests/support/temporary_directory.h"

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
  const std::string id = Xdotool("search --sync --onlyvisible --class '^slau$'");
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

// slau-YYYYMMDD-HHMMSS.png, or with -2 before the extension.
bool IsPictureName(const std::string& name) {
  const std::string pattern = "slau-00000000-000000";
  if (!name.starts_with("slau-") || !name.ends_with(".png")) return false;
  const std::string stem = name.substr(0, name.size() - 4);
  if (stem.size() != pattern.size() && stem != stem.substr(0, pattern.size()) + "-2") return false;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    if ((pattern[i] == '0') != (std::isdigit(static_cast<unsigned char>(stem[i])) != 0)) {
      return false;
    }
  }
  return true;
}

// The pictures the picture keys wrote into the directory, by name.
std::vector<std::string> PicturesIn(const std::string& directory) {
  std::vector<std::string> names;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(directory, error)) {
    const std::string name = entry.path().filename().string();
    if (name.starts_with("slau-") && name.ends_with(".png")) names.push_back(name);
  }
  std::sort(names.begin(), names.end());
  return names;
}

std::vector<std::string> WaitForPictures(const std::string& directory, std::size_t count) {
  const auto deadline = std::chrono::steady_clock::now() + 5s;
  std::vector<std::string> names = PicturesIn(directory);
  while (names.size() < count && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(50ms);
    names = PicturesIn(directory);
  }
  return names;
}

// The points of a file, the rest typed in the window up to the graph; F12 and PrintScreen
// each write the graph as the headless run's PNG has it, and the program never sees them.
TEST_F(WindowXvfbTest, ThePictureKeysWriteTheGraphAsTheHeadlessPictureHasIt) {
  const std::string directory = directory_.path().string();
  const std::string work = directory + "/work";
  std::filesystem::create_directory(work);
  { std::ofstream(work + "/points.csv") << "X;Y\n0;0\n10;100\n"; }
  testing::ChildProcess slau(
      {SLAU_BINARY, "--window", "--points", "points.csv", "--record", "../keys.txt"},
      {"DISPLAY=" + server_->display(), "LC_ALL=C.UTF-8", "SDL_VIDEODRIVER"}, work,
      directory + "/slau.log");
  const std::string id = Xdotool("search --sync --onlyvisible --class '^slau$'");
  ASSERT_FALSE(id.empty());
  const std::string window = id.substr(0, id.find('\n'));
  const WindowGeometry geometry = ParseGeometry(Xdotool("getwindowgeometry --shell " + window));
  Xdotool("windowfocus --sync " + window);
  // No correction, order 1, A0 free, absolute deviations, then the graph.
  Xdotool("key --delay 40 n 1 Return y n y a y Left Return");

  // The same screen headless: its picture, taken where the graph leaves no picture files behind.
  const testing::TemporaryDirectory headless;
  { std::ofstream("points.csv") << "X;Y\n0;0\n10;100\n"; }
  const std::string command = testing::ShellQuote(SLAU_BINARY) +
                              " --headless --points points.csv --keys 'n1{Enter}ynyay{Left}{Enter}'"
                              " --dump dump.txt --dump-png graph.png";
  ASSERT_EQ(std::system(command.c_str()), 0);
  const auto expected = testing::ReadPng("graph.png");
  ASSERT_TRUE(expected);
  ASSERT_EQ(expected->height, kFrameHeight);
  EXPECT_EQ(WaitForPicture(geometry, *expected), 0) << FileText(directory + "/slau.log");

  Xdotool("key --delay 40 F12");
  const std::vector<std::string> first = WaitForPictures(work, 1);
  ASSERT_EQ(first.size(), 1u);
  Xdotool("key --delay 40 Print");
  std::vector<std::string> pictures = WaitForPictures(work, 2);
  ASSERT_EQ(pictures.size(), 2u);
  if (pictures.front() != first.front()) std::swap(pictures.front(), pictures.back());
  for (const std::string& name : pictures) {
    SCOPED_TRACE(name);
    // Two in the same second: the second gets a number.
    EXPECT_TRUE(IsPictureName(name));
    const auto picture = testing::ReadPng(work + "/" + name);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->width, expected->width);
    EXPECT_EQ(picture->height, expected->height);
    EXPECT_TRUE(picture->bytes == expected->bytes);
  }
  EXPECT_EQ(Xdotool("getwindowname " + window), "slau: picture " + pictures.back() + "\n");

  // The graph ends on the next key: the picture keys were not the program's.
  Xdotool("key --delay 40 x");
  std::string recorded;
  const auto deadline = std::chrono::steady_clock::now() + 5s;
  do {
    std::this_thread::sleep_for(50ms);
    recorded = FileText(directory + "/keys.txt");
    std::erase(recorded, '\n');
  } while (!recorded.ends_with("x") && std::chrono::steady_clock::now() < deadline);
  EXPECT_EQ(recorded,
            "{Down}{Enter}0{Enter}0{Enter}10{Enter}100{Enter}{End}n1{Enter}ynyay{Left}{Enter}x");

  // A directory that takes no file costs the picture, told in the title, and nothing else.
  std::filesystem::remove_all(work);
  Xdotool("key --delay 40 F12");
  const auto title_deadline = std::chrono::steady_clock::now() + 5s;
  std::string title;
  do {
    std::this_thread::sleep_for(50ms);
    title = Xdotool("getwindowname " + window);
  } while (title.find("no picture") == std::string::npos &&
           std::chrono::steady_clock::now() < title_deadline);
  EXPECT_EQ(title, "slau: no picture: No such file or directory\n");
  // The results menu still takes its keys: Right and Enter leave for the main menu.
  Xdotool("key --delay 40 Right Return");
  const testing::SessionResult menu = testing::RunSession("");
  EXPECT_EQ(WaitForPicture(geometry, DisplayPicture(menu.display)), 0);
  // And the title is the program's own again after a moment.
  std::this_thread::sleep_for(3500ms);
  EXPECT_EQ(Xdotool("getwindowname " + window), "slau\n");
}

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
    const std::string command =
        std::string(c.environment) + " " + testing::kSystemLeakSuppressions + " timeout 10 " +
        testing::ShellQuote(SLAU_BINARY) + " " + c.options + " </dev/null >out.txt 2>err.txt";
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
