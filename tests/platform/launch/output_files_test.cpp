// The outputs of a run never destroy a file before they succeed: a refused start leaves them as
// they were, an output that names an input or another output is refused before anything is
// read or written, and a write that fails (a file-size limit, a full disk) leaves the earlier
// file whole and ends the run with status 3 and a message.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/platform/launch/run_slau.h"
#include "tests/support/temporary_directory.h"

namespace slau {
namespace {

using testing::FileText;
using testing::RunShell;

void WriteText(const std::string& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

// The names in the working directory, hidden ones too, sorted: what a run leaves behind (but
// the files RunShell catches the run's output in).
std::string Names() {
  std::string joined;
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(".")) {
    const std::string name = entry.path().filename().string();
    if (name != "out.txt" && name != "err.txt") names.push_back(name);
  }
  std::sort(names.begin(), names.end());
  for (const std::string& name : names) joined += (joined.empty() ? "" : " ") + name;
  return joined;
}

constexpr char kPoints[] = "1 2\n3 4\n";
constexpr char kEarlier[] = "the output of an earlier run\n";

TEST(OutputFiles, ARefusedStartLeavesTheKeyRecordAsItWas) {
  const struct {
    const char* name;
    const char* command;
    const char* message;
  } cases[] = {
      {"no terminal", "$SLAU --terminal --record r </dev/null >/dev/null",
       "slau: standard input and output are not a terminal\n"},
      {"a terminal without a type",
       "export SLAU; script -qec 'TERM=dumb \"$SLAU\" --terminal --record r' /dev/null", nullptr},
  };
  for (const auto& c : cases) {
    testing::TemporaryDirectory directory;
    WriteText("r", kEarlier);
    const auto run = RunShell(c.command);
    EXPECT_EQ(run.status, 2) << c.name << run.err << run.out;
    if (c.message) {
      EXPECT_EQ(run.err, c.message) << c.name;
    }
    EXPECT_EQ(FileText("r"), kEarlier) << c.name;
  }
}

TEST(OutputFiles, AnOutputNamingAnInputOrAnotherOutputIsRefusedAtTheStart) {
  const struct {
    const char* arguments;
    const char* message;
  } cases[] = {
      {"--points d.txt --record d.txt", "--record d.txt and --points d.txt"},
      {"--points d.txt --dump d.txt", "--dump d.txt and --points d.txt"},
      {"--system ./d.txt --dump-png d.txt", "--dump-png d.txt and --system ./d.txt"},
      {"--keys-file d.txt --record sub/../d.txt", "--record sub/../d.txt and --keys-file d.txt"},
      {"--points link --dump d.txt", "--dump d.txt and --points link"},  // by device and inode
      {"--record s --dump s", "--record s and --dump s"},
      {"--dump new --dump-png ./sub/../new", "--dump-png ./sub/../new and --dump new"},
  };
  for (const auto& c : cases) {
    testing::TemporaryDirectory directory;
    WriteText("d.txt", kPoints);
    WriteText("s", kEarlier);
    std::filesystem::create_directory("sub");
    std::filesystem::create_symlink("d.txt", "link");
    const auto run = RunShell(std::string("$SLAU --headless ") + c.arguments);
    EXPECT_EQ(run.status, 2) << c.arguments;
    EXPECT_EQ(run.err, "slau: " + std::string(c.message) + " name the same file\n") << c.arguments;
    EXPECT_EQ(run.out, "") << c.arguments;
    EXPECT_EQ(FileText("d.txt"), kPoints) << c.arguments;
    EXPECT_EQ(FileText("s"), kEarlier) << c.arguments;
    EXPECT_EQ(Names(), "d.txt link s sub") << c.arguments;
  }
}

// ulimit -f counts blocks of 1024 bytes in this shell's kind (dash, bash): a dump of the main
// menu (2 x 25 rows) and a PNG picture are larger, 1500 keys in the record too.
TEST(OutputFiles, AFileSizeLimitIsAFailedWriteThatKeepsTheEarlierFile) {
  const std::string keys(1500, '7');
  const struct {
    const char* name;
    std::string command;
    const char* message;
  } cases[] = {
      {"--dump", "$SLAU --headless --dump out", "cannot write the dump to out"},
      {"standard output", "$SLAU --headless >>out", "cannot write the dump to standard output"},
      {"--dump-png", "$SLAU --headless --dump /dev/null --dump-png out",
       "cannot write the picture out"},
      {"--record", "$SLAU --headless --dump /dev/null --record out --keys " + keys,
       "cannot write the key record out"},
  };
  for (const auto& c : cases) {
    testing::TemporaryDirectory directory;
    WriteText("out", kEarlier);
    const auto run = RunShell("ulimit -f 1; " + c.command);
    EXPECT_EQ(run.status, 3) << c.name;
    EXPECT_EQ(run.err, "slau: " + std::string(c.message) + ": File too large\n") << c.name;
    if (std::string(c.name) != "--record" && std::string(c.name) != "standard output") {
      EXPECT_EQ(FileText("out"), kEarlier) << c.name;
    }
    EXPECT_EQ(Names(), "out") << c.name;  // nothing half-written beside it
  }
}

// A real full disk: a tmpfs of 16 KiB in a user and mount namespace of its own (unshare -rm).
// The earlier dump and picture take a page each and a filler the other two: the new ones do not
// fit beside them, and the earlier ones stay.
TEST(OutputFiles, AFullDiskKeepsTheEarlierDumpAndPicture) {
  testing::TemporaryDirectory directory;
  if (RunShell("unshare -rm true").status != 0) GTEST_SKIP() << "no user namespaces here";
  const std::string filler = "head -c 8192 /dev/zero >filler 2>/dev/null; ";
  const auto run = RunShell(
      "export SLAU; unshare -rm sh -c 'mount -t tmpfs -o size=16k tmpfs . 2>/dev/null || exit 77; "
      "cd \"$PWD\" && printf old >dump && printf old >png && " +
      filler + "$SLAU --headless --dump dump; echo dump $? $(cat dump); " +
      "$SLAU --headless --dump /dev/null --dump-png png; echo png $? $(cat png); ls -a'");
  if (run.status == 77) GTEST_SKIP() << "cannot mount a tmpfs here";
  EXPECT_EQ(run.out, "dump 3 old\npng 3 old\n.\n..\ndump\nfiller\npng\n");
  EXPECT_EQ(run.err,
            "slau: cannot write the dump to dump: No space left on device\n"
            "slau: cannot write the picture png: No space left on device\n");
}

}  // namespace
}  // namespace slau
