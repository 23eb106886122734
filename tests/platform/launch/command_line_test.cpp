// The command line as users, scripts and mistakes give it: each refusal or failed output is one
// line on standard error with its reason and its exit status, and nothing else happens.

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "tests/platform/launch/run_slau.h"
#include "tests/support/system_leaks.h"
#include "tests/support/temporary_directory.h"

namespace slau {
namespace {

using testing::RunShell;

// One row of the table below. The command goes to the shell as it stands, so it may hold pipes,
// redirections and printf escapes that build malformed input.
struct Case {
  const char* command;  // $SLAU is the program
  // Compared for equality, the final newline included, so an additional line of output fails the
  // case.
  const char* message;  // the whole of standard error
  int status;
};

// Exit statuses: 2 for what is refused before anything starts, 3 for an output that could not
// be written whole.
const Case kCases[] = {
    // Options.
    {"$SLAU --bogus", "slau: unknown option --bogus (see --help)\n", 2},
    {"$SLAU -x", "slau: unknown option -x (see --help)\n", 2},
    {"$SLAU foo", "slau: unexpected argument foo (see --help)\n", 2},
    {"$SLAU --headless -- --keys", "slau: unexpected argument --keys (see --help)\n", 2},
    {"$SLAU --keys", "slau: option --keys needs a value\n", 2},
    {"$SLAU --help=yes", "slau: option --help takes no value\n", 2},
    {"$SLAU --key=x", "slau: option --key is ambiguous: --keys, --keys-file\n", 2},
    {"$SLAU --headless --dump ''", "slau: option --dump needs a file name\n", 2},
    {"$SLAU --dump=d.txt", "slau: --dump and --dump-png need --headless\n", 2},
    {"$SLAU --terminal --window",
     "slau: only one of --terminal, --window and --headless may be given\n", 2},
    {"$SLAU --fit=2", "slau: --fit needs --points\n", 2},
    {"$SLAU --system=s.csv --fit=2", "slau: --fit needs --points\n", 2},
    {"$SLAU --relative", "slau: --relative needs --fit\n", 2},
    {"$SLAU --points=p.csv --solve", "slau: --solve needs --system\n", 2},
    {"$SLAU --points=p.csv --fit=two", "slau: --fit: the order two is not a number\n", 2},
    {"$SLAU --report=", "slau: option --report needs a file name\n", 2},
    // What cannot be shown as it is, is shown escaped: no control character reaches the terminal.
    {"$SLAU \"$(printf 'a\\033[2Jb')\"", "slau: unexpected argument a\\x1B[2Jb (see --help)\n", 2},
    // Key sources.
    {"$SLAU --headless --keys-file missing.txt",
     "slau: cannot read key file missing.txt: No such file or directory\n", 2},
    {"$SLAU --headless --keys-file .", "slau: cannot read key file .: Is a directory\n", 2},
    {"$SLAU --headless --keys-file - <.",
     "slau: cannot read key file (standard input): Is a directory\n", 2},
    {"$SLAU --headless --keys-file /proc/self/mem",
     "slau: cannot read key file /proc/self/mem: Input/output error\n", 2},
    {"$SLAU --headless --keys-file /dev/zero",
     "slau: key file /dev/zero: more than 16777216 keys\n", 2},
    // Key notation: malformed UTF-8 of every kind, never echoed.
    {"$SLAU --headless --keys '{Nope}'",
     "slau: key notation in --keys: unknown key {Nope} at offset 0\n", 2},
    {"$SLAU --headless --keys \"$(printf '{Up}{\\033]0;x\\007}')\"",
     "slau: key notation in --keys: unknown key {\\x1B]0;x\\x07} at offset 4\n", 2},
    {"$SLAU --headless --keys €",
     "slau: key notation in --keys: U+20AC at offset 0 has no code page 866 code\n", 2},
    {"printf '1\\300\\200' >k; $SLAU --headless --keys-file k",
     "slau: key notation in key file k: malformed UTF-8 at offset 1\n", 2},
    {"printf '{Up}\\340\\200\\257' >k; $SLAU --headless --keys-file k",
     "slau: key notation in key file k: malformed UTF-8 at offset 4\n", 2},
    {"$SLAU --headless --keys \"$(printf '\\355\\240\\200')\"",
     "slau: key notation in --keys: malformed UTF-8 at offset 0\n", 2},
    {"$SLAU --headless --keys \"$(printf 'ab\\364\\220\\200\\200')\"",
     "slau: key notation in --keys: malformed UTF-8 at offset 2\n", 2},
    {"printf 'Ж\\200' | $SLAU --headless --keys-file -",
     "slau: key notation in key file (standard input): malformed UTF-8 at offset 2\n", 2},
    {"$SLAU --headless --keys \"$(printf 'a\\342\\202')\"",
     "slau: key notation in --keys: malformed UTF-8 at offset 1\n", 2},
    // Outputs.
    {"$SLAU --help >/dev/full", "slau: cannot write to standard output: No space left on device\n",
     3},
    {"$SLAU -V >/dev/full", "slau: cannot write to standard output: No space left on device\n", 3},
    {"$SLAU --headless --dump /dev/full",
     "slau: cannot write the dump to /dev/full: No space left on device\n", 3},
    {"$SLAU --headless --dump .", "slau: cannot write the dump to .: Is a directory\n", 3},
    {"$SLAU --headless >/dev/full",
     "slau: cannot write the dump to standard output: No space left on device\n", 3},
    {"$SLAU --headless >&-",
     "slau: cannot write the dump to standard output: Bad file descriptor\n", 3},
    {"$SLAU --headless --dump-png /dev/full",
     "slau: cannot write the picture /dev/full: No space left on device\n", 3},
    {"$SLAU --headless --dump-png .", "slau: cannot write the picture .: Is a directory\n", 3},
    {"$SLAU --headless --keys '{Down}' --record /dev/full",
     "slau: cannot write the key record /dev/full: No space left on device\n", 3},
    {"$SLAU --headless --record .", "slau: cannot write the key record .: Is a directory\n", 3},
};

TEST(CommandLineTest, EachRefusalOrFailedOutputIsOneLineWithItsStatus) {
  for (const Case& c : kCases) {
    // Made anew for each case, so a key file such as k, written by one command, is not there for
    // the next.
    testing::TemporaryDirectory directory;
    const auto run = RunShell(c.command);
    EXPECT_EQ(run.err, c.message) << c.command;
    EXPECT_EQ(run.status, c.status) << c.command;
    // A refusal starts nothing: no dump.
    if (c.status == 2) {
      // Status 3 is left out because such a run did start and may have written something before
      // its output failed.
      EXPECT_EQ(run.out, "") << c.command;
    }
  }
}

TEST(CommandLineTest, ValuesComeAfterTheOptionOrAfterAnEqualsSign) {
  testing::TemporaryDirectory directory;
  // Two key sources in one run: one {Down} from --keys and one from the here-document on standard
  // input, which "-" names. Together they must equal the {Down}{Down} of the other two runs. The
  // line break after the key in the here-document adds no key.
  const auto separate = RunShell(
      "$SLAU --headless --keys '{Down}' --keys-file=- --dump d1.txt "
      "<<'END'\n{Down}\nEND");
  // The braces need no quotes: without a comma or ".." inside them the shell passes them on
  // unchanged.
  const auto joined = RunShell("$SLAU --headless --keys={Down}{Down} --dump=d2.txt");
  // A long option may be cut to a prefix that fits one option alone. "--head" fits just
  // --headless, while "--he" would fit --help as well; the table above has --key refused for that
  // reason.
  const auto abbreviated = RunShell("$SLAU --head --keys={Down}{Down} --dump=d3.txt");
  for (const auto& run : {separate, joined, abbreviated}) {
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
  }
  const std::string dump = testing::FileText("d1.txt");
  // Each {Down} moves the cursor down one row. A net single {Down} leaves it on row 17 in
  // HeadlessDumpAndRecording, so two leave it on row 18.
  EXPECT_NE(dump.find("cursor=18,1"), std::string::npos) << dump;  // the third item
  // The first dump is the reference: the way the options are spelled must not change a byte of the
  // result.
  EXPECT_EQ(testing::FileText("d2.txt"), dump);
  EXPECT_EQ(testing::FileText("d3.txt"), dump);
}

TEST(CommandLineTest, HelpAndVersionAsGnuProgramsGiveThem) {
  testing::TemporaryDirectory directory;
  const auto help = RunShell("$SLAU -h");
  EXPECT_EQ(help.status, 0);
  // Both spellings must give the same text, so the checks below on the short form's output cover
  // the long one too.
  EXPECT_EQ(RunShell("$SLAU --help").out, help.out);
  // help2man reads the synopsis from the first line and the description from the second.
  EXPECT_TRUE(help.out.starts_with("Usage: slau [OPTION]...\nSolve ")) << help.out;
  // Looked for anywhere in the text, so order and layout are free to change. The value names, such
  // as TEXT and FILE, are part of what must appear.
  for (const char* option :
       {"--terminal", "--window", "--headless", "--keys=TEXT", "--keys-file=FILE", "--dump=FILE",
        "--dump-png=FILE", "--record=FILE", "--points=FILE", "--system=FILE", "-h, --help",
        "-V, --version", "Exit status"}) {
    EXPECT_NE(help.out.find(option), std::string::npos) << option;
  }
  const auto version = RunShell("$SLAU -V");
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(RunShell("$SLAU --version").out, version.out);
  // Compares what follows the first line, which keeps the version number out of the expected text.
  // Without a newline, find gives npos, npos + 1 wraps to 0 and the whole output is compared,
  // which then fails.
  EXPECT_EQ(version.out.substr(version.out.find('\n') + 1),
            "Copyright (C) 2026 the slau developers\n"
            "License MIT: <https://opensource.org/licenses/MIT>\n"
            "This is free software: you are free to change and redistribute it.\n"
            "There is NO WARRANTY, to the extent permitted by law.\n");
  EXPECT_TRUE(version.out.starts_with("slau ")) << version.out;
}

// A build without SDL2 says so when a window is asked for; a build with it loads the window
// module, whose window then refuses without a display.
TEST(CommandLineTest, AWindowThatIsNotBuiltInIsARefusal) {
  testing::TemporaryDirectory directory;
  // WAYLAND_DISPLAY is removed and DISPLAY names a display number not expected to exist, so the
  // outcome does not depend on whether the tests run inside a desktop session.
  const auto run = RunShell("env -u WAYLAND_DISPLAY DISPLAY=:65000 " +
                            testing::kSystemLeakSuppressions + " $SLAU --window </dev/null");
  EXPECT_EQ(run.status, 2);
  // An ordinary if rather than #if, so both branches are compiled whichever way the program was
  // built.
  if (SLAU_HAS_WINDOW) {
    EXPECT_TRUE(run.err.starts_with("slau: the window cannot be opened: ")) << run.err;
    // The missing-module message checked further down shares this prefix. The absence of the word
    // "module" shows that the module did load and that the refusal came from opening the window.
    EXPECT_EQ(run.err.find("module"), std::string::npos) << run.err;
    // A program without its module beside it or in its installed place names the package.
    const auto alone = RunShell("cp \"$SLAU\" ./slau && ./slau --window </dev/null");
    EXPECT_EQ(alone.status, 2);
    // The copy in the test's directory has no module beside it. Only the beginning is compared,
    // since the reason after the last colon is not fixed here.
    EXPECT_TRUE(alone.err.starts_with(
        "slau: the window cannot be opened: its module was not loaded (the Debian package "
        "slau-window installs it): "))
        << alone.err;
  } else {
    EXPECT_EQ(run.err,
              "slau: this slau was built without the window (SDL2): run it in a terminal, or "
              "build it with the Debian package libsdl2-dev installed\n");
  }
}

// The command line speaks the user's language; the screens, the dumps and the pictures stay
// what they are in every language.
TEST(CommandLineTest, InRussianTheMessagesAreRussianAndTheScreensTheSame) {
  // Skips before anything runs, because without the catalogues the Russian texts expected below
  // could not appear.
  if (!SLAU_TRANSLATED) GTEST_SKIP() << "built without the translations (msgfmt)";
  testing::TemporaryDirectory directory;
  const auto english = RunShell("$SLAU --help");
  // RunShell unsets LANGUAGE first, so this assignment in front of the program applies to this one
  // command and the run above stays English.
  const auto russian = RunShell("LANGUAGE=ru $SLAU --help");
  EXPECT_EQ(russian.status, 0);
  EXPECT_TRUE(russian.out.starts_with("Использование: slau [ПАРАМЕТР]...\nРешение систем "))
      << russian.out;
  // Every option of the English help is in the Russian one.
  for (std::size_t at = english.out.find(" -"); at != std::string::npos;
       at = english.out.find(" -", at + 1)) {
    // Cuts the option's name out of the help. The search starts past the space and the first dash,
    // so " --keys=TEXT" ends at "=" and gives "--keys", and "-h, --help" gives "-h" and then
    // "--help" on the next turn. If no end character follows, substr stops at the end of the text.
    const std::size_t end = english.out.find_first_of(" =,\n", at + 2);
    const std::string option = english.out.substr(at + 1, end - at - 1);
    EXPECT_NE(russian.out.find(option), std::string::npos) << option;
  }
  const auto refusal = RunShell("LANGUAGE=ru $SLAU --bogus");
  EXPECT_EQ(refusal.status, 2);
  EXPECT_EQ(refusal.err, "slau: неизвестный параметр --bogus (см. --help)\n");
  // The limit is 2^24 keys, and /dev/zero never ends, so the run must stop reading by itself. Here
  // only the wording is checked; the status of this refusal is covered by the table.
  const auto counted = RunShell("LANGUAGE=ru $SLAU --keys-file=- </dev/zero");
  EXPECT_EQ(counted.err, "slau: файл клавиш (стандартный ввод): больше 16777216 клавиш\n");

  // Begins with a space because it is appended straight to $SLAU. The keys lead from the main menu
  // through the input fields to a drawn graph, so the comparison covers a graphics screen and not
  // just text.
  const std::string session =
      " --headless --keys '{Down}{Enter}0{Enter}0{Enter}10{Enter}100{End}n1{Enter}yNyay{Left}"
      "{Enter}'";
  const auto in_english = RunShell("$SLAU" + session + " --dump en.txt --dump-png en.png");
  const auto in_russian =
      RunShell("LANGUAGE=ru $SLAU" + session + " --dump ru.txt --dump-png ru.png");
  // The two runs are compared with each other: language must not change the way a session ends.
  EXPECT_EQ(in_english.status, in_russian.status);
  EXPECT_EQ(testing::FileText("ru.txt"), testing::FileText("en.txt"));
  EXPECT_EQ(testing::FileText("ru.png"), testing::FileText("en.png"));
  // Proves that the keys reached the graph. FileText gives an empty string for a file that is not
  // there, so this also shows that the dumps found equal above were not both missing.
  EXPECT_NE(testing::FileText("en.txt").find("mode=graphics"), std::string::npos);
}

TEST(CommandLineTest, HeadlessDumpAndRecording) {
  testing::TemporaryDirectory directory;
  // The temporary stream is closed at the end of the statement, so the file is complete before the
  // program opens it. The line break between the keys is there to be ignored.
  std::ofstream("keys.txt") << "{Down}\n{Down}{Up}";
  const auto run =
      RunShell("$SLAU --headless --keys-file keys.txt --keys Я --record rec.txt --dump d.txt");
  // Stops here on failure, with the program's own message, since the files read below would not be
  // worth checking.
  ASSERT_EQ(run.status, 0) << run.err;
  std::ifstream dump("d.txt");
  std::string header, row;
  std::getline(dump, header);
  // Down, Down, Up is a net single step, which leaves the cursor on row 17.
  EXPECT_EQ(header, "mode=text cursor=17,1 shown=0 window=1,24");
  // Starts at 1 for the header already read. The two sets of 25 screen rows then bring the count
  // to 51.
  int lines = 1;
  while (std::getline(dump, row)) ++lines;
  EXPECT_EQ(lines, 51);
  // Keys are recorded in the order their sources stand on the command line, the file before
  // --keys. The record uses the same notation as the input, without the line break and with no
  // newline at the end.
  EXPECT_EQ(testing::FileText("rec.txt"), "{Down}{Down}{Up}Я");
}

}  // namespace
}  // namespace slau
