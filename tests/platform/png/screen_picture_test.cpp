// The picture key's file: named after the moment, never replacing a file or following a link,
// and a failure that costs the picture only.

#include "platform/png/screen_picture.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/frame/display_picture.h"
#include "platform/png/png_dump.h"
#include "tests/support/temporary_directory.h"

namespace slau {
namespace {

std::string FileBytes(const std::string& name) {
  std::ifstream file(name, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

class ScreenPictureTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("TZ", "UTC0", 1);
    tzset();
    display_.At(1, 1) = {'A', 0x1E};
  }
  void TearDown() override {
    unsetenv("TZ");
    tzset();
  }

  // 2026-03-04 05:06:07 UTC
  static constexpr std::time_t kMoment = 1772600767;
  testing::TemporaryDirectory directory_;
  Display display_;
};

TEST_F(ScreenPictureTest, PicturesOfOneSecondGetNamesOfTheirOwn) {
  // A file of the first name that only a link points to: neither followed nor replaced.
  std::filesystem::create_directory("elsewhere");
  { std::ofstream("elsewhere/kept") << "kept"; }
  std::filesystem::create_symlink("elsewhere/kept", "slau-20260304-050607-2.png");

  const ScreenPictureResult first = SaveScreenPicture(display_, kMoment);
  const ScreenPictureResult second = SaveScreenPicture(display_, kMoment);
  const ScreenPictureResult third = SaveScreenPicture(display_, kMoment + 1);
  EXPECT_EQ(first.error_number, 0);
  EXPECT_EQ(first.name, "slau-20260304-050607.png");
  EXPECT_EQ(second.name, "slau-20260304-050607-3.png");
  EXPECT_EQ(third.name, "slau-20260304-050608.png");
  EXPECT_EQ(FileBytes("elsewhere/kept"), "kept");

  std::string expected;
  ASSERT_TRUE(EncodePng(DisplayPicture(display_), expected));
  EXPECT_EQ(FileBytes(first.name), expected);
  EXPECT_EQ(FileBytes(second.name), expected);
}

// Permission bits do not stop root: a directory that is gone stops everyone.
TEST_F(ScreenPictureTest, ADirectoryThatTakesNoFileCostsThePictureOnly) {
  std::filesystem::create_directory("gone");
  std::filesystem::current_path("gone");
  std::filesystem::remove(std::filesystem::current_path());
  const ScreenPictureResult result = SaveScreenPicture(display_, kMoment);
  EXPECT_EQ(result.error_number, ENOENT);
  std::filesystem::current_path(directory_.path());
}

}  // namespace
}  // namespace slau
