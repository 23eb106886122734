// The results report and the batch form through the real program: the line of each kind of
// result, appending, refusals and a report that cannot be written.

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <string>

#include "tests/platform/launch/run_slau.h"
#include "tests/support/temporary_directory.h"

namespace slau {
namespace {

using testing::FileText;
using testing::RunShell;

void WriteText(const std::string& path, const std::string& text) {
  std::ofstream(path) << text;
}

struct LineCase {
  const char* name;
  const char* data;     // the file of --points or --system
  const char* options;  // after the file
  const char* line;     // the report line, its line end left off
};

// Expected numbers from exact arithmetic outside the program: the order-5 points lie on
// 1 + X^5, so the least-squares solution is exactly A0 = A5 = 1 and every deviation 0 (a fitted
// value 0 at X = -1 leaves the relative figures out); the relative fit of (0, 1), (1, 2), (2, 4)
// through 0 minimises the sum of (A1·X / Y - 1)^2, A1 = 2, so the point X = 0 is off by 1:
// largest 1, root-sum-square and mean 1/3; the singular fit keeps the zero coefficients of a
// new process, so its deviations are 2 and 3: largest 3, root-sum-square sqrt(13) / 2, mean 2.5.
const LineCase kLines[] = {
    {"system", "2,3,8\n1,-1,-1\n", "--system=d.csv --solve",
     R"({"kind":"system","order":2,"matrix":[[2,3,8],[1,-1,-1]],"roots":[1,2]})"},
    {"singular system", "1,1,2\n1,1,2\n", "--system=d.csv --solve",
     R"({"kind":"system","order":2,"matrix":[[1,1,2],[1,1,2]],"roots":null})"},
    {"order 5", "-3,-242\n-2,-31\n-1,0\n0,1\n1,2\n2,33\n3,244\n", "--points=d.csv --fit=5",
     R"({"kind":"fit","points":[[-3,-242],[-2,-31],[-1,0],[0,1],[1,2],[2,33],[3,244]],)"
     R"("fitted":[-242,-31,0,1,2,33,244],"order":5,"a0_zero":false,"deviation":"absolute",)"
     R"("coefficients":[1,0,0,0,0,1],"deviations":{"max_abs":0,"rss_abs":0,"mean_abs":0,)"
     R"("rss_rel":null,"mean_rel":null}})"},
    {"singular fit", "1,2\n1,3\n", "--points=d.csv --fit=1",
     R"({"kind":"fit","points":[[1,2],[1,3]],"fitted":[0,0],"order":1,"a0_zero":false,)"
     R"("deviation":"absolute","coefficients":null,"deviations":{"max_abs":3,)"
     R"("rss_abs":1.8027756,"mean_abs":2.5,"rss_rel":null,"mean_rel":null}})"},
    {"relative fit", "0,1\n1,2\n2,4\n", "--points=d.csv --fit=1 --a0-zero --relative",
     R"({"kind":"fit","points":[[0,1],[1,2],[2,4]],"fitted":[0,2,4],"order":1,"a0_zero":true,)"
     R"("deviation":"relative","coefficients":[0,2],"deviations":{"max_abs":1,)"
     R"("rss_abs":0.33333334,"mean_abs":0.33333334,"rss_rel":null,"mean_rel":null}})"},
};

TEST(ReportTest, EachResultIsOneLineOnStandardOutputAndNothingElse) {
  for (const LineCase& c : kLines) {
    SCOPED_TRACE(c.name);
    testing::TemporaryDirectory directory;
    WriteText("d.csv", c.data);
    const auto run = RunShell(std::string("$SLAU ") + c.options + " --report=-");
    EXPECT_EQ(run.out, std::string(c.line) + "\n");
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.status, 0);
  }
}

TEST(ReportTest, LinesAreAppendedThroughALinkAndEarlierLinesStay) {
  testing::TemporaryDirectory directory;
  WriteText("d.csv", "2,3,8\n1,-1,-1\n");
  WriteText("r.jsonl", "earlier\n");
  const auto run = RunShell(
      "ln -s r.jsonl link && $SLAU --system=d.csv --solve --report=link && "
      "$SLAU --system=d.csv --solve --report=link");
  const std::string line = std::string(kLines[0].line) + "\n";
  EXPECT_EQ(FileText("r.jsonl"), "earlier\n" + line + line);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.status, 0);
}

TEST(ReportTest, EveryFitOfAKeyedSessionIsALine) {
  testing::TemporaryDirectory directory;
  // Two fits of the same points in one session: order 1, then order 0 after the correction.
  const auto run = RunShell(
      "$SLAU --headless --keys='{Down}{Enter}0{Enter}1{Enter}1{Enter}3{Enter}{End}N1{Enter}YNYAY"
      "{Enter}{Esc}0{Enter}YNYAY' --report=r.jsonl --dump=d.txt");
  const std::string report = FileText("r.jsonl");
  ASSERT_EQ(std::count(report.begin(), report.end(), '\n'), 2) << report;
  EXPECT_NE(report.find(R"("order":1,)"), std::string::npos);
  EXPECT_NE(report.find(R"("order":0,)"), std::string::npos);
  EXPECT_EQ(run.status, 0);
}

struct RefusalCase {
  const char* data;
  const char* options;
  const char* message;
};

TEST(ReportTest, ARefusedDialogueWritesNoLineAndEndsWithItsOwnStatus) {
  const RefusalCase cases[] = {
      {"0,1\n1,3\n", "--fit=6", "slau: Не надо использовать порядок многочлена больше 5-го !\n"},
      {"0,1\n1,3\n", "--fit=2", "slau: Коэффициентов в многочлене больше числа данных ?\n"},
      {"0,0\n1,3\n", "--fit=1 --relative",
       "slau: Относительное отклонение рассчитывать невозможно !\n"},
  };
  for (const RefusalCase& c : cases) {
    SCOPED_TRACE(c.options);
    testing::TemporaryDirectory directory;
    WriteText("d.csv", c.data);
    const auto run =
        RunShell(std::string("LC_ALL=C.UTF-8 $SLAU --points=d.csv ") + c.options + " --report=-");
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, c.message);
    EXPECT_EQ(run.status, 4);
  }
}

TEST(ReportTest, AReportThatCannotBeWrittenIsOneLineAndStatus3AfterTheWholeSession) {
  const RefusalCase cases[] = {
      {"", "--report=.", "slau: cannot write the report .: Is a directory\n"},
      {"", "--report=/dev/full",
       "slau: cannot write the report /dev/full: No space left on device\n"},
      {"", "--report=- >/dev/full",
       "slau: cannot write the report standard output: No space left on device\n"},
      {"touch r; chmod a-w r; ", "--report=r",
       "slau: cannot write the report r: Permission denied\n"},
  };
  for (const RefusalCase& c : cases) {
    SCOPED_TRACE(c.options);
    testing::TemporaryDirectory directory;
    WriteText("d.csv", "2,3,8\n1,-1,-1\n");
    // Two solves: the session goes on after the failure and ends as its keys run out.
    const auto run = RunShell(std::string(c.data) +
                              "$SLAU --headless --system=d.csv --keys='N{Enter}{Enter}2{Enter}"
                              "2{Enter}3{Enter}8{Enter}1{Enter}-1{Enter}-1{Enter}N' --dump=d.txt " +
                              c.options);
    if (geteuid() == 0 && std::string(c.options) == "--report=r") continue;  // root writes anyway
    EXPECT_EQ(run.err, c.message);
    EXPECT_EQ(run.status, 3);
    EXPECT_NE(FileText("d.txt").find("Корни уравнения"), std::string::npos);
  }
}

}  // namespace
}  // namespace slau
