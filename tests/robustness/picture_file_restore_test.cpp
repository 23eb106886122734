// A graph drawn over the previous picture when EKR1 or EKR2 was changed after the save: missing
// files and directories end the run with the fatal report; short, odd or oversized files show
// what they hold and nothing else, and the graph goes on.

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <ostream>
#include <string>

#include "console/display.h"
#include "tests/robustness/two_part_session.h"
#include "tests/support/temporary_directory.h"

namespace slau {
namespace {

using testing::kToFirstGraph;
using testing::kToPreviousGraph;
using testing::ScreenShows;

constexpr int kBlue = 1, kRed = 4, kDarkGrey = 8;

std::string FileBytes(const std::string& name) {
  std::ifstream file(name, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

void WriteBytes(const std::string& name, const std::string& bytes) {
  std::ofstream(name, std::ios::binary | std::ios::trunc) << bytes;
}

void SetLengthField(const std::string& name, int length) {
  std::string file = FileBytes(name);
  file[5] = static_cast<char>(length & 0xFF);
  file[6] = static_cast<char>(length >> 8);
  WriteBytes(name, file);
}

// A pixel of the previous picture after the same points and fit were drawn over it again: the
// same colour, or the curve now blue over the old dark grey one.
bool SameAfterRedrawing(int before, int after) {
  return after == before || (before == kDarkGrey && after == kBlue);
}

// A pixel of a strip that was not restored: only the new markers and the blue curve.
bool OnlyNewDrawing(int after) {
  return after == 0 || after == kBlue || after == kRed;
}

struct OddFile {
  const char* what;
  std::function<void()> change;
  const char* fatal_message;  // nullptr: the graph goes on
  int strip_top = 0;          // the changed strip: 66 (EKR2) or 132 (EKR1)
  int rows_in_file = 0;       // how many of its 66 rows the file still holds
};

void PrintTo(const OddFile& odd, std::ostream* out) {
  *out << odd.what;
}

// The closing prompt, row 24 from column 50, is written after each save.
bool UnderClosingPrompt(int x, int y) {
  return y >= 23 * 8 && y < 24 * 8 && x >= 49 * 8 && x < 78 * 8;
}

class PictureFileRestoreTest : public ::testing::TestWithParam<OddFile> {
 protected:
  testing::TemporaryDirectory directory_;
};

TEST_P(PictureFileRestoreTest, EndsAsTheFileAllows) {
  const OddFile& odd = GetParam();
  Display first_graph;
  const auto result = testing::RunSessionInTwoParts(
      kToFirstGraph,
      [&](const Display& waiting_on) {
        first_graph = waiting_on;
        odd.change();
      },
      // A fatal report waits for a key; the graph's closing prompt must not get one.
      std::string(kToPreviousGraph) + (odd.fatal_message ? "{Esc}" : ""));
  ASSERT_EQ(first_graph.mode, ScreenMode::kGraphics);

  if (odd.fatal_message) {
    EXPECT_EQ(result.status, 1);
    EXPECT_TRUE(ScreenShows(result.display, odd.fatal_message))
        << testing::ScreenText(result.display);
    EXPECT_TRUE(ScreenShows(result.display, "Hit any key to return to system"));
    return;
  }

  EXPECT_EQ(result.status, 0);
  ASSERT_EQ(result.display.mode, ScreenMode::kGraphics);
  EXPECT_TRUE(ScreenShows(result.display, "Press any key to continiue..."));
  const int first_missing_row = odd.strip_top + odd.rows_in_file;
  const int strip_end = odd.strip_top + 66;
  for (int y = 0; y < 198; ++y) {
    for (int x = 0; x < kGraphicsWidth; ++x) {
      const int before = first_graph.Pixel(x, y);
      const int after = result.display.Pixel(x, y);
      if (y >= first_missing_row && y < strip_end && !UnderClosingPrompt(x, y)) {
        ASSERT_TRUE(OnlyNewDrawing(after)) << "not restored, pixel " << x << "," << y;
      } else {
        ASSERT_TRUE(SameAfterRedrawing(before, after))
            << "restored, pixel " << x << "," << y << ": " << before << " then " << after;
      }
    }
  }
  // The picture was saved again, whole.
  EXPECT_EQ(FileBytes("EKR1").size(), 21407u);
  EXPECT_EQ(FileBytes("EKR2").size(), 21407u);
}

INSTANTIATE_TEST_SUITE_P(
    OddFiles, PictureFileRestoreTest,
    ::testing::Values(
        OddFile{"EKR2 missing", [] { std::filesystem::remove("EKR2"); }, "File not found"},
        OddFile{"EKR1 missing", [] { std::filesystem::remove("EKR1"); }, "File not found"},
        OddFile{"EKR2 a directory",
                [] {
                  std::filesystem::remove("EKR2");
                  std::filesystem::create_directory("EKR2");
                },
                "Path/File access error"},
        OddFile{"EKR2 empty", [] { WriteBytes("EKR2", ""); }, nullptr, 66, 0},
        OddFile{"EKR2 shorter than its header",
                [] { WriteBytes("EKR2", FileBytes("EKR2").substr(0, 4)); }, nullptr, 66, 0},
        OddFile{"EKR2 ends ten rows into the data",
                [] { WriteBytes("EKR2", FileBytes("EKR2").substr(0, 7 + 10 * 320)); }, nullptr, 66,
                10},
        OddFile{"EKR1 length field 0", [] { SetLengthField("EKR1", 0); }, nullptr, 132, 0},
        OddFile{"EKR1 length field one row short of the strip",
                [] { SetLengthField("EKR1", 21120 - 320); }, nullptr, 132, 65},
        OddFile{"EKR1 length field 65535, file as saved", [] { SetLengthField("EKR1", 65535); },
                nullptr, 132, 66},
        OddFile{"EKR2 length field 65535 and as many bytes",
                [] {
                  SetLengthField("EKR2", 65535);
                  std::string file = FileBytes("EKR2");
                  file.resize(7 + 65535, '\xff');
                  WriteBytes("EKR2", file);
                },
                nullptr, 66, 66},
        OddFile{"EKR1 without the mark",
                [] {
                  std::string file = FileBytes("EKR1");
                  file[0] = '\0';
                  WriteBytes("EKR1", file);
                },
                nullptr, 132, 66}),
    [](const ::testing::TestParamInfo<OddFile>& info) {
      std::string name;
      for (const char* c = info.param.what; *c; ++c) {
        if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
      }
      return name;
    });

}  // namespace
}  // namespace slau
