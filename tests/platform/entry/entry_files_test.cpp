// --points and --system: the numbers of a file typed into the tables before any key, up to the
// question whether to correct them; a file that does not fit the table starts nothing.

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "console/display.h"
#include "platform/entry/entry_files.h"
#include "platform/headless/headless_platform.h"
#include "platform/keys/scripted_keys.h"
#include "shell/program.h"
#include "shell/run_program.h"
#include "tests/platform/launch/run_slau.h"
#include "tests/support/session.h"
#include "tests/support/temporary_directory.h"

namespace slau {
namespace {

using testing::RowText;
using testing::RunShell;

// The program run from its start on the keys of a file, until they run out.
struct FileSession {
  // Declaration order matters: scripted is built from headless and program from *scripted. Members
  // are destroyed in reverse, so program goes first and headless last.
  HeadlessPlatform headless;
  std::unique_ptr<ScriptedKeys> scripted;
  std::unique_ptr<Program> program;
};

// Writes the content to data.txt, turns it into keys with the points or the system reader, and
// runs a new program on those keys. The name is relative, so a caller creates its
// TemporaryDirectory first and keeps it for the call. The session is returned whole because the
// tests read the workspace and the display after the run.
std::unique_ptr<FileSession> RunOnFile(const std::string& content, bool points) {
  {
    // The inner block closes the file, which flushes it before the reader opens it. Binary mode
    // keeps the CRLF and byte order mark cases as they are written.
    std::ofstream file("data.txt", std::ios::binary);
    file << content;
  }
  KeyQueue keys;
  std::string message;
  const bool read = points ? AddPointsFileKeys("data.txt", keys, message)
                           : AddSystemFileKeys("data.txt", keys, message);
  // EXPECT and not ASSERT: a fatal assertion returns without a value, which this function's return
  // type does not allow. After a failed read the run goes on with the keys the queue holds.
  EXPECT_TRUE(read) << message;
  // The session is on the heap before scripted is built from its headless member, so that member
  // keeps its address when the pointer is returned.
  auto session = std::make_unique<FileSession>();
  session->scripted = std::make_unique<ScriptedKeys>(session->headless, std::move(keys));
  session->program = std::make_unique<Program>(*session->scripted);
  RunProgram(*session->program);
  return session;
}

// Stricter than ==, which takes 0 and -0 as equal: the number must come through the typed keys as
// the very same single.
bool SameBits(float a, float b) {
  return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b);
}

// The numbers are compared with the workspace, the texts with the screen. The length of a text is
// also the number of columns read, so what stands to the right of it is not compared.
struct Point {
  float x, y;
  const char* x_shown;  // the number format of the table, from the sign position on
  const char* y_shown;
};

struct PointsCase {
  const char* what;
  std::string content;
  std::vector<Point> points;
};

// One point a line, "1 -1" up to "48 -48" for a count of 48. The opposite signs make a swap of X
// and Y visible.
std::string NumberedPoints(int count) {
  std::string content;
  for (int k = 1; k <= count; ++k) content += std::to_string(k) + " " + std::to_string(-k) + "\n";
  return content;
}

TEST(PointsFile, EachLayoutLandsAtTheCorrectionQuestionWithThePointsTyped) {
  testing::TemporaryDirectory directory;
  // The meaning of a comma depends on the layout. In "0,25\t-1,5" the tab separates and the commas
  // are decimal, giving .25 and -1.5; in "0.1, -7E-3" the numbers have points and the comma
  // separates. The headers, comments and blank lines here add no point.
  const PointsCase cases[] = {
      {"blanks", "1 2\n  3   4.5  \n", {{1, 2, " 1", " 2"}, {3, 4.5f, " 3", " 4.5"}}},
      {"tabs, decimal commas", "0,25\t-1,5\n", {{0.25f, -1.5f, " .25", "-1.5"}}},
      {"semicolons, quoted header, CRLF",
       "\"X\";\"Y\"\r\n1,5;2\r\n\"3\";1e3\r\n",
       {{1.5f, 2, " 1.5", " 2"}, {3, 1000, " 3", " 1000"}}},
      {"commas, decimal points", "x,y\n0.1, -7E-3\n", {{0.1f, -0.007f, " .1", "-.007"}}},
      {"comments, blank lines, byte order mark",
       "\xEF\xBB\xBF# run 1\n\n   # X Y\n7 8\n\n# end\n",
       {{7, 8, " 7", " 8"}}},
      {"empty cells at the line's end", "1;2;;\n", {{1, 2, " 1", " 2"}}},
      {"no line end at the end", "1234567 1.5E-7", {{1234567, 1.5e-7f, " 1234567", " 1.5E-07"}}},
  };
  for (const PointsCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Another case overwrites data.txt and gets a program of its own, so no points carry over from
    // the case before.
    const auto session = RunOnFile(c.content, true);
    const ApproximationWorkspace& workspace = session->program->approximation;
    const Display& display = session->program->console.display();
    // Fatal, because the loop and the row of the end mark below rely on this count.
    ASSERT_EQ(workspace.PointCount, static_cast<float>(c.points.size()));
    for (std::size_t i = 0; i < c.points.size(); ++i) {
      const Point& point = c.points[i];
      // PointTable counts from 1, the vector from 0; column 1 holds X and column 2 holds Y.
      const long k = static_cast<long>(i) + 1;
      EXPECT_TRUE(SameBits(workspace.PointTable(k, 1), point.x)) << workspace.PointTable(k, 1);
      EXPECT_TRUE(SameBits(workspace.PointTable(k, 2), point.y)) << workspace.PointTable(k, 2);
      // Point k of the first block: row 6 + k, X from column 2, Y from column 11.
      const std::string x_shown = point.x_shown, y_shown = point.y_shown;
      EXPECT_EQ(RowText(display, 6 + k, 2, static_cast<int>(x_shown.size())), x_shown);
      EXPECT_EQ(RowText(display, 6 + k, 11, static_cast<int>(y_shown.size())), y_shown);
    }
    // The end mark at the next point's slot, then the question.
    const int slot_row = 7 + static_cast<int>(c.points.size());
    // Widths are in screen columns, not UTF-8 bytes: this text is 17 characters. After two points,
    // on rows 7 and 8, the mark is on row 9.
    EXPECT_EQ(RowText(display, slot_row, 2, 17), " Ввод закончен   ");
    EXPECT_EQ(testing::AttributeAt(display, slot_row, 2), MakeAttribute(0, 2));
    EXPECT_EQ(RowText(display, 22, 18, 39), "  Будем корректировать данные (Y/N) ?  ");
    // The last column is given here, not a width: 18 to 56 are the 39 columns of the question.
    EXPECT_TRUE(testing::RowHasAttribute(display, 22, 18, 56, MakeAttribute(15, 2)));
  }
}

// A block holds 12 points on rows 7 to 18, so point 48 is the twelfth of block 4. That block
// starts 57 columns right of the first: X at 2 + 57 = 59, Y at 11 + 57 = 68.
TEST(PointsFile, FortyEightPointsFillTheTableWhichEndsTheEntryByItself) {
  testing::TemporaryDirectory directory;
  const auto session = RunOnFile(NumberedPoints(48), true);
  const ApproximationWorkspace& workspace = session->program->approximation;
  const Display& display = session->program->console.display();
  EXPECT_EQ(workspace.PointCount, 48);
  EXPECT_EQ(workspace.PointTable(48, 1), 48);
  EXPECT_EQ(workspace.PointTable(48, 2), -48);
  // Point 48: block 4, row 18; the full table's mark below it.
  EXPECT_EQ(RowText(display, 18, 59, 3), " 48");
  EXPECT_EQ(RowText(display, 18, 68, 3), "-48");
  EXPECT_EQ(RowText(display, 19, 59, 17), " Достаточно      ");
  EXPECT_EQ(testing::AttributeAt(display, 19, 59), MakeAttribute(15, 5));
  // No End was left over to answer the question.
  EXPECT_EQ(RowText(display, 22, 18, 39), "  Будем корректировать данные (Y/N) ?  ");
  EXPECT_EQ(display.mode, ScreenMode::kText);
}

// The order is the count of numbers on a line less one, and the last number is the right-hand
// side. "2\t-4,5" is thus a single equation, 2 with right-hand side -4.5, stored in columns 1 and
// 2 of the matrix.
TEST(SystemFile, TheEquationsLandAtTheCorrectionQuestion) {
  testing::TemporaryDirectory directory;
  const std::string question = "  Ввод закончен. Будем корректировать коэффициенты (Y/N) ?  ";
  {
    SCOPED_TRACE("N = 1");
    const auto session = RunOnFile("2\t-4,5\n", false);
    const EquationWorkspace& workspace = session->program->equations;
    const Display& display = session->program->console.display();
    EXPECT_EQ(workspace.SystemOrder, 1);
    EXPECT_EQ(workspace.CoefficientMatrix(1, 1), 2);
    EXPECT_EQ(workspace.CoefficientMatrix(1, 2), -4.5f);
    EXPECT_EQ(RowText(display, 8, 14, 2), "A1");
    EXPECT_EQ(RowText(display, 8, 27, 3), "B  ");
    // Equation i is on row 8 + i. Its value starts at the sign position, one column left of the
    // heading: 13 under A1 at 14, 26 under B at 27.
    EXPECT_EQ(RowText(display, 9, 13, 2), " 2");
    EXPECT_EQ(RowText(display, 9, 26, 4), "-4.5");
    EXPECT_EQ(RowText(display, 22, 10, 60), question);
    EXPECT_TRUE(testing::RowHasAttribute(display, 22, 10, 69, MakeAttribute(15, 2)));
  }
  {
    // The largest system: 11 numbers a line. The screen ends on the last five columns, with
    // equation 10 on row 18.
    SCOPED_TRACE("N = 10");
    std::string content = "# ten equations\n";
    for (int i = 1; i <= 10; ++i) {
      // The value tells its place: equation 10 gives 101 to 111. Only the end of one line and the
      // start of the next coincide, as 21 does for (1, 11) and (2, 1).
      for (int j = 1; j <= 11; ++j) content += std::to_string(10 * i + j) + (j < 11 ? ";" : "\n");
    }
    const auto session = RunOnFile(content, false);
    const EquationWorkspace& workspace = session->program->equations;
    const Display& display = session->program->console.display();
    EXPECT_EQ(workspace.SystemOrder, 10);
    for (long i = 1; i <= 10; ++i) {
      for (long j = 1; j <= 11; ++j) {
        EXPECT_EQ(workspace.CoefficientMatrix(i, j), static_cast<float>(10 * i + j));
      }
    }
    // The last window: A7, A8, A9, A0 and B, the last equation's values under them.
    EXPECT_EQ(RowText(display, 8, 14, 55),
              "A7           A8           A9           A0           B  ");
    // Cells 13 columns apart from column 13, each value from its sign position.
    EXPECT_EQ(RowText(display, 18, 13, 56),
              " 107         "
              " 108         "
              " 109         "
              " 110         "
              " 111");
    EXPECT_EQ(RowText(display, 22, 10, 60), question);
  }
}

struct Refusal {
  const char* command;  // $SLAU is the program
  const char* message;  // the whole of standard error
};

TEST(EntryFiles, AFileThatDoesNotFitStartsNothing) {
  const Refusal cases[] = {
      {"printf '' >p; $SLAU --headless --points p", "slau: points file p: no points\n"},
      {"printf 'X;Y\\n# none\\n' >p; $SLAU --headless --points p",
       "slau: points file p: no points\n"},
      {"$SLAU --headless --points .", "slau: cannot read points file .: Is a directory\n"},
      {"$SLAU --headless --system missing",
       "slau: cannot read system file missing: No such file or directory\n"},
      {"printf '1 2\\n3\\n' >p; $SLAU --headless --points p",
       "slau: points file p, line 2: 1 number, a point is 2 (X and Y)\n"},
      {"printf '1;2;3\\n' >p; $SLAU --headless --points p",
       "slau: points file p, line 1: 3 numbers, a point is 2 (X and Y)\n"},
      {"seq 49 | sed 's/.*/& &/' >p; $SLAU --headless --points p",
       "slau: points file p, line 49: more than 48 points\n"},
      {"printf '1 4e38\\n' >p; $SLAU --headless --points p",
       "slau: points file p, line 1: \"4e38\" is beyond the single range (at most "
       "3.4028235E+38)\n"},
      {"printf '1 -1e-50\\n' >p; $SLAU --headless --points p",
       "slau: points file p, line 1: \"-1e-50\" is too small for a single (it would become 0)\n"},
      {"printf 'X Y\\n1 inf\\n' >p; $SLAU --headless --points p",
       "slau: points file p, line 2: \"inf\" is not a number\n"},
      {"printf '1,5,2\\n' >p; $SLAU --headless --points p",
       "slau: points file p, line 1: 3 numbers, a point is 2 (X and Y)\n"},
      {"printf '1;;2\\n' >p; $SLAU --headless --points p",
       "slau: points file p, line 1: field 2 is empty\n"},
      // The Y field of the last block starts in column 68: 13 characters up to column 80.
      {"(seq 39 | sed 's/.*/& &/'; echo '40 -1.24794135E-36') >p; $SLAU --headless --points p",
       "slau: points file p, line 40: \"-1.24794135E-36\" takes 14 keys (-124794135E-44), the Y "
       "field of point 40 only 13\n"},
      {"head -c 70000 /dev/zero >p; $SLAU --headless --points p",
       "slau: points file p, line 1: the line is longer than 65536 bytes\n"},
      // Systems.
      {"printf '1 2 3\\n4 5\\n' >s; $SLAU --headless --system s",
       "slau: system file s, line 2: 2 numbers, the first equation (line 1) has 3\n"},
      {"printf '\\n1 2 3\\n4 5 6\\n7 8 9\\n' >s; $SLAU --headless --system s",
       "slau: system file s, line 4: more than 2 equations (3 numbers a line)\n"},
      {"printf '1 2 3\\n' >s; $SLAU --headless --system s",
       "slau: system file s: 1 equation, a system of 3 numbers a line needs 2\n"},
      {"printf '5\\n' >s; $SLAU --headless --system s",
       "slau: system file s, line 1: 1 number, an equation is its coefficients and the "
       "right-hand side\n"},
      {"seq -s ' ' 12 >s; $SLAU --headless --system s",
       "slau: system file s, line 1: 12 numbers, a system has at most 10 equations (11 numbers a "
       "line)\n"},
      {"printf '' | $SLAU --headless --system -",
       "slau: system file (standard input): no equations\n"},
      // The command line.
      {"$SLAU --points p --system s", "slau: only one of --points and --system may be given\n"},
      {"$SLAU --points ''", "slau: option --points needs a file name\n"},
      {"$SLAU --headless --keys-file - --system -",
       "slau: standard input can be read only once: by --keys-file or by --points or --system\n"},
  };
  for (const Refusal& c : cases) {
    // A new directory for each command, so that a p or s written by an earlier case cannot be read
    // by a later one.
    testing::TemporaryDirectory directory;
    const auto run = RunShell(c.command);
    EXPECT_EQ(run.err, c.message) << c.command;
    // The shell returns the status of its last command, which is $SLAU in these lines, not printf
    // or seq.
    EXPECT_EQ(run.status, 2) << c.command;
    EXPECT_EQ(run.out, "") << c.command;  // no dump: nothing started
  }
}

// The file's keys come first, then those of --keys: here N, which answers the question.
TEST(EntryFiles, StandardInputGivesTheFileAndTheKeysOfTheCommandLineFollow) {
  testing::TemporaryDirectory directory;
  // The pipe brings two points and the option brings n. The order question is reached only if the
  // points are entered and n is left to answer the correction question.
  const auto run =
      RunShell("printf '1 2\\n3 4\\n' | $SLAU --headless --points - --keys n --dump d");
  EXPECT_EQ(run.status, 0) << run.err;
  // The dump went to a relative name, so it is read while the directory still exists.
  const std::string dump = testing::FileText("d");
  // The options dialogue: its order question on row 4.
  EXPECT_NE(dump.find("    Порядок многочлена - "), std::string::npos) << dump;
}

}  // namespace
}  // namespace slau
