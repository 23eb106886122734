/*
 * Draws a known pattern on the 640x200 graphics screen, lets GraphPicture save and restore it, and
 * checks both the bytes written and the pixels that come back. The picture is handled as three
 * strips of 66 rows: the top one stays in the image buffer, the middle one goes to EKR2 and the
 * bottom one to EKR1. SetUp draws the pattern, so a test starts from a known screen. A restore
 * needs an earlier save with the same pictures_, because the top strip exists only there.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "console/graphics/drawing.h"
#include "console/runtime_error.h"
#include "console/text/console.h"
#include "platform/headless/headless_platform.h"
#include "screen/graph_picture.h"
#include "tests/support/temporary_directory.h"

namespace slau {
namespace {

// A colour for every pixel, different from row to row and from pixel to pixel.
int PatternColour(int x, int y) {
  // The two divisions shift the pattern slowly, so it does not simply repeat every 16 pixels. For
  // (8, 3): 40 + 33 + 1 + 1 = 75, and 75 % 16 gives colour 11.
  return (x * 5 + y * 11 + x / 7 + y / 3) % 16;
}

// The plane bytes of one pixel row of the pattern: planes 0..3 of 80 bytes each.
std::string PatternPlaneRow(int y) {
  std::string row(320, '\0');
  for (int plane = 0; plane < 4; ++plane) {
    for (int x = 0; x < 640; ++x) {
      // Bit 7 is the leftmost pixel of a byte. At x = 10 the mask is 0x20 in byte 1 of a plane, so
      // a set bit 3 of the colour lands in byte 3 * 80 + 1 = 241.
      if (PatternColour(x, y) & (1 << plane))
        row[plane * 80 + x / 8] |= static_cast<char>(0x80 >> (x % 8));
    }
  }
  return row;
}

// A file that cannot be opened reads as an empty string, so it shows up as a wrong size in the
// checks.
std::string FileBytes(const std::string& name) {
  std::ifstream file(name, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

void WriteBytes(const std::string& name, const std::string& bytes) {
  std::ofstream(name, std::ios::binary | std::ios::trunc) << bytes;
}

class GraphPictureTest : public ::testing::Test {
 protected:
  // Writes all 640x200 pixels, so tests also call it in mid-test to get the full pattern back
  // after a restore has changed the screen.
  void SetUp() override {
    console_.EnterGraphicsMode();
    for (int y = 0; y < 200; ++y) {
      for (int x = 0; x < 640; ++x) SetPoint(console_, x, y, PatternColour(x, y));
    }
  }
  void Save() { GraphPicture(console_, pictures_, GraphPictureMode::kSave); }
  void Restore() { GraphPicture(console_, pictures_, GraphPictureMode::kShowSaved); }
  // True when pixel rows first..last show the pattern.
  bool RowsShowPattern(int first, int last) const {
    for (int y = first; y <= last; ++y) {
      for (int x = 0; x < 640; ++x) {
        if (console_.display().Pixel(x, y) != PatternColour(x, y)) return false;
      }
    }
    return true;
  }
  bool RowsAreZero(int first, int last) const {
    for (int y = first; y <= last; ++y) {
      for (int x = 0; x < 640; ++x) {
        if (console_.display().Pixel(x, y) != 0) return false;
      }
    }
    return true;
  }
  // Gives "" when the restore ends normally. Exceptions of other types pass through and fail the
  // test.
  std::string RestoreError() {
    try {
      Restore();
    } catch (const RuntimeError& error) {
      return error.message;
    }
    return "";
  }

  testing::TemporaryDirectory directory_;
  // Must stay declared before console_, which is constructed from it.
  HeadlessPlatform platform_;
  Console console_{platform_};
  SavedPictures pictures_;
};

TEST_F(GraphPictureTest, SaveWritesTheBottomAndMiddleStripsToTheFiles) {
  Save();
  // Each pair is a file name and the first pixel row of its strip: EKR1 holds rows 132 to 197,
  // EKR2 rows 66 to 131.
  for (const auto& [name, top] : {std::pair{"EKR1", 132}, {"EKR2", 66}}) {
    const std::string file = FileBytes(name);
    // 7 header bytes and 21400 data bytes, of which 66 * 320 = 21120 are pixels and the last 280,
    // from offset 21127, are zero.
    ASSERT_EQ(file.size(), 21407u) << name;
    EXPECT_EQ(file[0], '\xfd') << name;
    EXPECT_EQ(file.substr(3, 4), std::string("\xd4\x06\x98\x53", 4)) << name;  // 1748, 21 400
    for (int row = 0; row < 66; ++row) {
      ASSERT_EQ(file.substr(7 + row * 320, 320), PatternPlaneRow(top + row)) << name << row;
    }
    EXPECT_EQ(file.substr(21127), std::string(280, '\0')) << name;
  }
  // The top strip stays in the image buffer behind its width and height words.
  const std::uint8_t* buffer = pictures_.ImageBuffer.data();
  EXPECT_EQ(pictures_.ImageBuffer.Width(), 640);
  EXPECT_EQ(pictures_.ImageBuffer.Height(), 66);
  for (int row = 0; row < 66; ++row) {
    // The 4 skips the two 16-bit words, width and height, in front of the pixels.
    ASSERT_EQ(std::string(reinterpret_cast<const char*>(buffer) + 4 + row * 320, 320),
              PatternPlaneRow(row))
        << row;
  }
}

TEST_F(GraphPictureTest, RestoreShowsRows0To197OverACyanBackground) {
  Save();
  FillBox(console_, 0, 0, 639, 199, 9);
  // Sets colours other than the 3 and 8 checked below, so those must come from the restore.
  console_.SetColour(1, 5);
  Restore();
  EXPECT_TRUE(RowsShowPattern(0, 197));
  EXPECT_TRUE(RowsAreZero(198, 199));
  EXPECT_EQ(console_.display().background_colour, 3);
  EXPECT_EQ(console_.foreground(), 8);
  // The buffer now holds the bottom strip; the width and height words stayed.
  EXPECT_EQ(pictures_.ImageBuffer.Width(), 640);
  EXPECT_EQ(pictures_.ImageBuffer.Height(), 66);
}

TEST_F(GraphPictureTest, FillerAndSegmentPlayNoPart) {
  Save();
  for (const char* name : {"EKR1", "EKR2"}) {
    std::string file = FileBytes(name);
    // Changes bytes 1 to 4 but leaves the length word in bytes 5 and 6, which the restore does
    // obey.
    file[1] = '\x34', file[2] = '\x12', file[3] = '\x00', file[4] = '\x00';
    file.replace(21127, 280, std::string(280, '\x5a'));
    WriteBytes(name, file);
  }
  Restore();
  EXPECT_TRUE(RowsShowPattern(0, 197));
}

TEST_F(GraphPictureTest, AMissingFileEndsTheRestoreWithFileNotFound) {
  Save();
  std::filesystem::remove("EKR2");
  EXPECT_EQ(RestoreError(), "File not found");
  EXPECT_TRUE(RowsShowPattern(0, 65));  // EKR2 is read first: the top strip is on the screen
  EXPECT_TRUE(RowsAreZero(66, 199));

  // The failed restore left most of the screen blank, so the pattern is drawn again before the
  // second save.
  SetUp();
  Save();
  std::filesystem::remove("EKR1");
  EXPECT_EQ(RestoreError(), "File not found");
  EXPECT_TRUE(RowsShowPattern(0, 131));
}

TEST_F(GraphPictureTest, ShortOrOddFilesRestoreOnlyTheBytesThatAreThere) {
  struct Case {
    const char* what;
    std::size_t keep;   // bytes of the saved EKR2 kept
    int length_field;   // -1 keeps the saved length field
    int rows_restored;  // middle-strip rows that must show the pattern
  };
  for (const Case c :
       {Case{"ends inside the data", 7 + 3 * 320, -1, 3},
        Case{"length field of one row", 21407, 320, 1}, Case{"length field zero", 21407, 0, 0},
        Case{"shorter than the header", 4, -1, 0}, Case{"empty", 0, -1, 0}}) {
    SetUp();
    Save();
    std::string file = FileBytes("EKR2").substr(0, c.keep);
    // Low byte first: 320 is 0x0140, stored as 0x40, 0x01. The cases that set a length keep the
    // whole file, so both bytes exist.
    if (c.length_field >= 0) {
      file[5] = static_cast<char>(c.length_field & 0xFF);
      file[6] = static_cast<char>(c.length_field >> 8);
    }
    WriteBytes("EKR2", file);
    EXPECT_EQ(RestoreError(), "") << c.what;
    EXPECT_TRUE(RowsShowPattern(0, 65)) << c.what;
    if (c.rows_restored > 0) {
      EXPECT_TRUE(RowsShowPattern(66, 65 + c.rows_restored)) << c.what;
    }
    EXPECT_TRUE(RowsShowPattern(132, 197)) << c.what;  // EKR1 is whole
  }
}

TEST_F(GraphPictureTest, AFileThatCannotBeCreatedEndsTheSaveWithPathFileAccessError) {
  // A directory of the same name makes creating the file fail whatever the user's permissions.
  std::filesystem::create_directory("EKR2");
  try {
    Save();
    ADD_FAILURE() << "the save did not fail";
  } catch (const RuntimeError& error) {
    EXPECT_EQ(error.message, "Path/File access error");
  }
  EXPECT_EQ(FileBytes("EKR1").size(), 21407u);  // EKR1 was written before
}

}  // namespace
}  // namespace slau
