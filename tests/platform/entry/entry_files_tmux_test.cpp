// In a real terminal (tmux): the numbers of a file typed before the keyboard takes over, and the
// picture key, which writes what the headless run's PNG shows and is never the program's.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "tests/platform/terminal/tmux/tmux_session.h"
#include "tests/support/temporary_directory.h"

namespace slau::testing {
namespace {

using namespace std::chrono_literals;

std::string FileBytes(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// The first picture the picture key wrote into the directory, waiting for it a moment.
std::string WaitForPicture(const std::string& directory) {
  const auto deadline = std::chrono::steady_clock::now() + 5s;
  do {
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(directory, error)) {
      const std::string name = entry.path().filename().string();
      if (name.starts_with("slau-") && name.ends_with(".png")) return entry.path().string();
    }
    std::this_thread::sleep_for(50ms);
  } while (std::chrono::steady_clock::now() < deadline);
  return {};
}

template <typename Condition>
bool Eventually(Condition condition) {
  const auto deadline = std::chrono::steady_clock::now() + 5s;
  while (!condition()) {
    if (std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(50ms);
  }
  return true;
}

bool AtThePointsQuestion(const Screen& s) {
  return s.Text(22, 18, 56) == "  Будем корректировать данные (Y/N) ?  ";
}

class EntryFilesInTmux : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!TmuxAvailable()) GTEST_SKIP() << "tmux is not installed";
  }
  TemporaryDirectory directory_;
};

TEST_F(EntryFilesInTmux, PointsFromStandardInputThenTheKeyboardAndThePictureKey) {
  const std::string directory = directory_.path().string();
  const std::string work = directory + "/work";
  std::filesystem::create_directory(work);
  const std::string points = "X;Y\n0;0\n10;100\n";
  { std::ofstream(work + "/points.csv") << points; }
  TmuxSession tmux(
      ReportingCommand("tmux-256color", SlauCommand() + " --points - --record ../keys.txt"
                                                        " <points.csv"),
      work);
  ASSERT_TRUE(AtThePointsQuestion(tmux.WaitForSteady(AtThePointsQuestion))) << tmux.CaptureText();

  // The picture is the headless run's picture of the same screen, pixel for pixel: the very
  // bytes of its PNG.
  tmux.SendKeys({"F12"});
  const std::string picture = WaitForPicture(work);
  ASSERT_FALSE(picture.empty());
  std::string expected;
  {
    TemporaryDirectory headless;
    { std::ofstream("points.csv") << points; }
    const std::string command = ShellQuote(SLAU_BINARY) +
                                " --headless --points points.csv --dump /dev/null --dump-png p.png";
    ASSERT_EQ(std::system(command.c_str()), 0);
    expected = FileBytes("p.png");
  }
  ASSERT_FALSE(expected.empty());
  EXPECT_TRUE(FileBytes(picture) == expected);
  EXPECT_FALSE(tmux.BellRung());

  // The keyboard answers the question and corrects the X of point 2.
  tmux.SendKeys({"y"});
  Screen screen =
      tmux.WaitFor([](const Screen& s) { return s.Text(4, 1, 16) == " Корректируем - "; });
  ASSERT_EQ(screen.Text(4, 1, 16), " Корректируем - ") << tmux.CaptureText();
  tmux.SendKeys({"Down", "Enter", "7", "Enter"});
  screen = tmux.WaitFor([](const Screen& s) { return s.Text(8, 2, 3) == " 7"; });
  EXPECT_EQ(screen.Text(8, 2, 3), " 7") << tmux.CaptureText();
  std::string recorded;
  EXPECT_TRUE(Eventually([&] {
    recorded = FileBytes(directory + "/keys.txt");
    std::erase(recorded, '\n');
    return recorded.ends_with("7{Enter}");
  }));
  EXPECT_EQ(recorded,
            "{Down}{Enter}0{Enter}0{Enter}10{Enter}100{Enter}{End}y{Down}{Enter}7{Enter}");

  // A directory that takes no file: the bell, and the session goes on.
  std::filesystem::remove_all(work);
  tmux.SendKeys({"F12"});
  EXPECT_TRUE(Eventually([&] { return tmux.BellRung(); }));
  tmux.SendKeys({"Escape"});
  screen =
      tmux.WaitFor([](const Screen& s) { return s.Text(4, 4, 25) == " Порядок многочлена - "; });
  EXPECT_EQ(screen.Text(4, 4, 25), " Порядок многочлена - ") << tmux.CaptureText();
}

TEST_F(EntryFilesInTmux, SystemFromAFileThenTheKeyboard) {
  const std::string directory = directory_.path().string();
  // 2x + 3y = 8, x - y = -1.
  { std::ofstream(directory + "/system.csv") << "2;3;8\n1;-1;-1\n"; }
  TmuxSession tmux(ReportingCommand("tmux-256color", SlauCommand() + " --system system.csv"),
                   directory);
  const auto at_question = [](const Screen& s) {
    return s.Text(22, 10, 69) == "  Ввод закончен. Будем корректировать коэффициенты (Y/N) ?  ";
  };
  ASSERT_TRUE(at_question(tmux.WaitForSteady(at_question))) << tmux.CaptureText();
  tmux.SendKeys({"n"});
  const Screen screen = tmux.WaitFor([](const Screen& s) { return HasLine(s, "Press any key"); });
  EXPECT_EQ(screen.Text(8, 5, 20), "Корни уравнения:") << tmux.CaptureText();
  EXPECT_EQ(screen.Text(9, 5, 6), "X1");
  EXPECT_EQ(screen.Text(9, 13, 14), " 1");
  EXPECT_EQ(screen.Text(10, 5, 6), "X2");
  EXPECT_EQ(screen.Text(10, 13, 14), " 2");
  tmux.SendKeys({"x"});
  EXPECT_TRUE(
      HasLine(tmux.WaitFor([](const Screen& s) { return HasLine(s, "3. Выход."); }), "3. Выход."));
}

}  // namespace
}  // namespace slau::testing
