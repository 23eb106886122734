// A save of the pictures writes a temporary file beside each and renames it over the name: a
// signal that ends the program mid-save removes that file, and one left by a kill that could not
// be handled (SIGKILL) is removed by the next save.

#include <gtest/gtest.h>

#include <string>

#include "tests/platform/launch/run_slau.h"
#include "tests/support/temporary_directory.h"

namespace slau {
namespace {

using testing::RunShell;

// The first graph, then 3000 more: the run spends most of its time saving EKR1 and EKR2.
constexpr char kGraphs[] =
    "k='{Down}{Enter}0{Enter}0{Enter}10{Enter}100{End}n1{Enter}ynyay{Left}{Enter}'; "
    "for i in $(seq 3000); do k=\"$k\"'x{Left}{Enter}p'; done; printf %s \"$k\" >keys; ";

TEST(SaveKill, ASignalDuringTheSavesLeavesNoTemporaryFile) {
  testing::TemporaryDirectory directory;
  const auto run = RunShell(std::string(kGraphs) +
                            "for i in $(seq 30); do $SLAU --headless --keys-file keys --dump "
                            "/dev/null & p=$!; sleep 0.0$((i % 9 + 1)); kill -TERM $p; wait $p; "
                            "done 2>/dev/null; ls -A");
  EXPECT_EQ(run.out, "EKR1\nEKR2\nerr.txt\nkeys\nout.txt\n");
}

TEST(SaveKill, TheNextSaveRemovesWhatAKilledSaveLeft) {
  testing::TemporaryDirectory directory;
  // The process number of a process that has ended, as a SIGKILL leaves it in the names.
  const auto run = RunShell(
      "sh -c 'exit 0' & d=$!; wait $d; printf x >.EKR1.$d.0; printf y >.EKR2.$d.3; "
      "printf z >.EKR1.$$.0; "  // a live process's: not touched
      "$SLAU --headless --keys '{Down}{Enter}0{Enter}0{Enter}10{Enter}100{End}n1{Enter}ynyay"
      "{Left}{Enter}' --dump /dev/null; echo $?; "
      "rm .EKR1.$$.0 && echo kept; ls -A");
  EXPECT_EQ(run.out, "0\nkept\nEKR1\nEKR2\nerr.txt\nout.txt\n");
}

}  // namespace
}  // namespace slau
