// Drives the real terminal realisation in tmux: the program itself, and the key echo mode of
// this test program (terminal_key_echo.cpp).

#include <gtest/gtest.h>
#include <unistd.h>

#include <sys/stat.h>
#include <fstream>
#include <string>

#include "tests/platform/terminal/tmux/tmux_session.h"
#include "tests/support/temporary_directory.h"

namespace slau::testing {
namespace {

// How one terminal type shows the colours the tests look at (terminal colour numbers).
struct TerminalType {
  const char* term;
  // Compared for equality with the numbers a captured cell reports, so each must be exactly what
  // tmux stores for that terminal type.
  int red_background;
  int grey_background;
  int cyan_background;
  int blue_foreground;
  int white_foreground;
  // With 8 colours, light grey and white are both number 7, so only the bold attribute tells the
  // white text of the highlight from grey. With 256 colours white has its own number, 231, and the
  // text must not be bold.
  bool white_is_bold;
};

const TerminalType kTerminalTypes[] = {
    {"tmux-256color", 124, 248, 37, 19, 231, false},
    {"xterm-256color", 124, 248, 37, 19, 231, false},
    // 8 colours: ANSI numbers, bright foregrounds in bold.
    {"xterm", 1, 7, 6, 4, 7, true},
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// TerminalType. Without it a failing case would list its parameter as raw bytes.
void PrintTo(const TerminalType& type, std::ostream* out) {
  *out << "TERM=" << type.term;
}

class TerminalInTmux : public ::testing::TestWithParam<TerminalType> {
 protected:
  // A skip raised in SetUp keeps the test body from running, so the tests of this fixture need no
  // check of their own.
  void SetUp() override {
    if (!TmuxAvailable()) GTEST_SKIP() << "tmux is not installed";
  }

  std::string Started(const std::string& program) const {
    return ReportingCommand(GetParam().term, program);
  }
  // The member hides the free function of the same name, hence the qualified call. The result is
  // text, ready to be appended to a kill command.
  std::string ProgramPid() const { return std::to_string(testing::ProgramPid(Directory())); }
  std::string Directory() const { return directory_.path().string(); }

  TemporaryDirectory directory_;
};

// The string constructor that repeats takes a single char, while "░" is three bytes in UTF-8. A
// count of zero or less gives an empty string.
std::string Repeat(const std::string& text, int count) {
  std::string out;
  for (int i = 0; i < count; ++i) out += text;
  return out;
}

std::string Slau() {
  return SlauCommand();
}

std::string ThisProgram() {
  char path[4096] = {};
  // readlink writes no terminating zero and returns -1 on failure. The length is therefore passed
  // on explicitly, and a failure gives an empty path.
  const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
  return std::string(path, length > 0 ? static_cast<std::size_t>(length) : 0);
}

// The menu item that carries the highlight: columns 19..21 of rows 15..17 in 15 on 4.
int Highlighted(const Screen& screen, const TerminalType& type) {
  // Item n stands on row 14 + n, and column 20 is the middle of the highlight: red on row 16 gives
  // 2. The result is 0 while no item is red, so a wait for a certain item goes on until the menu
  // is drawn.
  for (int item = 1; item <= 3; ++item) {
    if (screen.At(14 + item, 20).background == type.red_background) return item;
  }
  return 0;
}

TEST_P(TerminalInTmux, ShowsTheMenuMovesTheHighlightAndEndsOnCtrlC) {
  const TerminalType& type = GetParam();
  TmuxSession tmux(Started(Slau()), Directory());
  Screen screen = tmux.WaitFor([](const Screen& s) { return HasLine(s, "3. Выход."); });
  ASSERT_TRUE(HasLine(screen, "3. Выход.")) << tmux.CaptureText();

  EXPECT_EQ(screen.Text(6, 25, 50), "СИСТЕМА ЛИНЕЙНЫХ УРАВНЕНИЙ");
  EXPECT_EQ(screen.Text(4, 17, 58), Repeat("░", 42));
  // Columns 17..58 are 42 cells: two shaded ones at either end and 38 blanks between them.
  EXPECT_EQ(screen.Text(5, 17, 58), Repeat("░", 2) + std::string(38, ' ') + Repeat("░", 2));
  EXPECT_EQ(screen.Text(10, 13, 62), "Решение  системы линейных алгебраических уравнений");
  EXPECT_EQ(screen.Text(15, 18, 57), "  1. Система линейных уравнений.        ");
  EXPECT_EQ(screen.Text(16, 18, 57), "  2. Апроксимация данных многочленом.   ");
  EXPECT_EQ(screen.Text(17, 18, 57), "  3. Выход.                             ");
  EXPECT_EQ(screen.Text(21, 21, 54), "ВЫБЕРИТЕ ПРОГРАММУ,  НАЖМИТЕ ВВОД.");
  EXPECT_EQ(screen.At(10, 20).background, type.cyan_background);
  EXPECT_EQ(screen.At(21, 20).background, type.cyan_background);
  EXPECT_EQ(screen.At(15, 18).background, type.grey_background);
  EXPECT_EQ(screen.At(15, 18).foreground, type.blue_foreground);
  // Bold would turn the blue of the item into its bright variant on the 8 colour type.
  EXPECT_FALSE(screen.At(15, 23).bold);
  for (int column = 19; column <= 21; ++column) {
    EXPECT_EQ(screen.At(15, column).background, type.red_background) << "column " << column;
    EXPECT_EQ(screen.At(15, column).foreground, type.white_foreground) << "column " << column;
    EXPECT_EQ(screen.At(15, column).bold, type.white_is_bold) << "column " << column;
  }
  // The first cell after the highlight. Together with column 18 above it pins the width to exactly
  // three cells.
  EXPECT_EQ(screen.At(15, 22).background, type.grey_background);
  EXPECT_TRUE(tmux.Cursor().ends_with(" hidden")) << tmux.Cursor();

  tmux.SendKeys({"Down"});
  screen = tmux.WaitFor([&](const Screen& s) { return Highlighted(s, type) == 2; });
  EXPECT_EQ(Highlighted(screen, type), 2);
  // The item left behind must get its own colours back, or two items would look chosen.
  EXPECT_EQ(screen.At(15, 20).background, type.grey_background);
  EXPECT_EQ(screen.Text(16, 18, 57), "  2. Апроксимация данных многочленом.   ");

  // From item 2 the first Up goes to item 1, the second wraps round to item 3.
  tmux.SendKeys({"Up", "Up"});
  screen = tmux.WaitFor([&](const Screen& s) { return Highlighted(s, type) == 3; });
  EXPECT_EQ(Highlighted(screen, type), 3);

  // Too small a terminal shows a notice instead; made large again, the same screen is back.
  tmux.Resize(70, 20);
  screen = tmux.WaitFor([](const Screen& s) { return HasLine(s, "80 × 25"); });
  EXPECT_TRUE(HasLine(screen, "80 × 25")) << tmux.CaptureText();
  EXPECT_FALSE(HasLine(screen, "Выход"));
  tmux.Resize(80, 25);
  // Item 3 is not where the menu starts, so finding it highlighted shows that the earlier state
  // came back and not a freshly started menu.
  screen = tmux.WaitFor([&](const Screen& s) { return Highlighted(s, type) == 3; });
  EXPECT_EQ(Highlighted(screen, type), 3) << tmux.CaptureText();
  EXPECT_EQ(screen.Text(15, 18, 57), "  1. Система линейных уравнений.        ");

  tmux.SendKeys({"C-c"});
  screen = tmux.WaitFor([](const Screen& s) { return HasLine(s, "finished"); });
  const std::string text = tmux.CaptureText();
  // 130 is 128 + 2, the number of SIGINT: the shell sees the same status as for a program ended by
  // that signal.
  EXPECT_TRUE(Contains(text, "exit=130")) << text;
  EXPECT_TRUE(Contains(text, "icanon echo")) << text;
  EXPECT_FALSE(Contains(text, "Выход")) << text;
}

TEST_P(TerminalInTmux, SignalsEndTheProgramWithTheTerminalRestored) {
  // The statuses are 128 + 15 for SIGTERM and 128 + 1 for SIGHUP. Only the first element needs to
  // name std::pair; the second takes the deduced type. Each signal ends its program, so each gets
  // a new session.
  for (const auto& [signal, status] : {std::pair{"TERM", "exit=143"}, {"HUP", "exit=129"}}) {
    TmuxSession tmux(Started(Slau()), Directory());
    tmux.WaitFor([](const Screen& s) { return HasLine(s, "3. Выход."); });
    // Sent only once the menu is up: before that the program may not have changed the terminal
    // yet, and the check of the restored modes would prove nothing.
    RunCommand(std::string("kill -") + signal + " " + ProgramPid());
    tmux.WaitFor([](const Screen& s) { return HasLine(s, "finished"); });
    const std::string text = tmux.CaptureText();
    EXPECT_TRUE(Contains(text, status)) << signal << "\n" << text;
    EXPECT_TRUE(Contains(text, "icanon echo")) << signal << "\n" << text;
  }
}

TEST_P(TerminalInTmux, KeysStillWorkAfterSuspendAndResume) {
  const TerminalType& type = GetParam();
  // Ctrl+Z and fg need a shell with job control, so an interactive bash runs in the pane and the
  // program is typed as a command with its own TERM. The two options keep the user's start-up
  // files from changing the prompt or the settings.
  TmuxSession tmux("exec bash --norc --noprofile -i", Directory());
  tmux.SendKeys({"TERM=" + std::string(type.term) + " " + Slau(), "Enter"});
  tmux.WaitFor([](const Screen& s) { return HasLine(s, "3. Выход."); });
  tmux.SendKeys({"C-z"});
  // "Stopped" is the job message of bash. Waiting for it makes sure that fg is typed to the shell
  // and not to the program.
  Screen screen = tmux.WaitFor([](const Screen& s) { return HasLine(s, "Stopped"); });
  ASSERT_TRUE(HasLine(screen, "Stopped")) << tmux.CaptureText();
  tmux.SendKeys({"fg", "Enter"});
  tmux.WaitFor([](const Screen& s) { return HasLine(s, "3. Выход."); });
  // Moving from item 1 to item 2 needs both working key input and output, which a redrawn menu
  // alone would not show.
  tmux.SendKeys({"Down"});
  screen = tmux.WaitFor([&](const Screen& s) { return Highlighted(s, type) == 2; });
  EXPECT_EQ(Highlighted(screen, type), 2) << tmux.CaptureText();
}

void WriteProgramFile(const std::string& path, const std::string& content) {
  // The temporary stream closes at the end of this statement, so the content is on file before
  // anything starts it. Linux refuses to execute a file that is still open for writing.
  std::ofstream(path) << content;
  // A stream creates files without execute permission, which has to be added here.
  chmod(path.c_str(), 0755);
}

TEST_P(TerminalInTmux, HandsOverWithTheTerminalRestored) {
  WriteProgramFile(
      Directory() + "/NMG.EXE",
      "#!/bin/sh\necho \"follow-on program, $(stty -a | grep -c -w icanon)\"\nexit 7\n");
  TmuxSession tmux(Started(Slau()), Directory());
  tmux.WaitFor([](const Screen& s) { return HasLine(s, "3. Выход."); });
  // Up wraps from the first item to the third, the exit, and Enter chooses it.
  tmux.SendKeys({"Up", "Enter"});
  tmux.WaitFor([](const Screen& s) { return HasLine(s, "Press any key to continue..."); });
  tmux.SendKeys({"x"});
  tmux.WaitFor([](const Screen& s) { return HasLine(s, "finished"); });
  const std::string text = tmux.CaptureText();
  EXPECT_TRUE(Contains(text, "follow-on program, 1")) << text;
  // 7 is the script's own exit status, which reaches the shell unchanged.
  EXPECT_TRUE(Contains(text, "exit=7")) << text;
  EXPECT_TRUE(Contains(text, "icanon echo")) << text;
}

TEST_P(TerminalInTmux, AFollowOnProgramThatCannotStartBringsTheScreenBack) {
  // Executable, but in no format the system can start: the exec itself fails.
  WriteProgramFile(Directory() + "/NMG.EXE", std::string("\x7f\x01garbage\n"));
  TmuxSession tmux(Started(Slau()), Directory());
  tmux.WaitFor([](const Screen& s) { return HasLine(s, "3. Выход."); });
  tmux.SendKeys({"Up", "Enter"});
  tmux.WaitFor([](const Screen& s) { return HasLine(s, "Press any key to continue..."); });
  tmux.SendKeys({"x"});
  Screen screen =
      tmux.WaitFor([](const Screen& s) { return HasLine(s, "Hit any key to return to system"); });
  EXPECT_TRUE(HasLine(screen, "Path/File access error")) << tmux.CaptureText();
  // The farewell text was on the screen before the handover was tried, so seeing it beside the
  // report shows that the old screen was brought back.
  EXPECT_TRUE(HasLine(screen, "Д О   С В И Д А Н И Я  !")) << tmux.CaptureText();
  ExpectTheReportToEndTheProgram(tmux, "slau: Path/File access error in RunProgramFile");
}

TEST_P(TerminalInTmux, KeysArriveAsTheirKeyTexts) {
  // The variable switches this test binary to its echo mode. The path is quoted because a shell
  // parses the command.
  const std::string echo = "SLAU_KEY_ECHO=1 " + ShellQuote(ThisProgram());
  TmuxSession tmux(Started(echo), Directory());
  Screen screen = tmux.WaitFor([](const Screen& s) { return s.Text(1, 1, 5) == "ready"; });
  ASSERT_EQ(screen.Text(1, 1, 5), "ready") << tmux.CaptureText();
  EXPECT_TRUE(screen.At(1, 1).blink);
  EXPECT_EQ(tmux.Cursor(), "25,80 shown");

  struct Key {
    // A tmux key name, or the character itself.
    const char* sent;
    // The expected bytes in hexadecimal: 00 and a second byte for keys without a character, a
    // single byte otherwise. Null marks a key that must produce nothing.
    const char* key_text;
  } const keys[] = {
      {"Up", "00 48"},  {"Down", "00 50"}, {"Left", "00 4b"},  {"Right", "00 4d"},
      {"End", "00 4f"}, {"Home", "00 47"}, {"PPage", "00 49"}, {"NPage", "00 51"},
      {"IC", "00 52"},  {"DC", "00 53"},   {"F1", "00 3b"},    {"F10", "00 44"},
      {"Enter", "0d"},  {"KPEnter", "0d"}, {"BSpace", "08"},   {"Tab", "09"},
      {"Я", "9f"},      {"ё", "f1"},       {"€", nullptr},     {"y", "79"},
      {"Escape", "1b"},
  };
  // Row 1 holds "ready". The 20 keys that give an answer fill rows 2..21, so the screen of 25 rows
  // does not scroll and the row numbers hold.
  int row = 2;
  for (const Key& key : keys) {
    tmux.SendKeys({key.sent});
    // Had "€" produced a text after all, it would stand in the row where "y" is expected to show
    // 79, and that comparison would fail.
    if (key.key_text == nullptr) continue;  // ignored: the next key takes the row
    // Waiting for each answer also keeps Escape apart from the "q" after it: sent together, the
    // two could be read as one key sequence.
    screen = tmux.WaitFor([&](const Screen& s) { return s.Text(row, 1, 1) != " "; });
    // The screen text includes blank cells, so a short key text is padded to five columns: "0d"
    // becomes "0d" and three blanks, while "00 48" stays as it is.
    EXPECT_EQ(screen.Text(row, 1, 5), std::string(key.key_text).append(5, ' ').substr(0, 5))
        << key.sent;
    ++row;
  }
  tmux.SendKeys({"q"});
  tmux.WaitFor([](const Screen& s) { return HasLine(s, "finished"); });
  EXPECT_TRUE(Contains(tmux.CaptureText(), "exit=0")) << tmux.CaptureText();
}

INSTANTIATE_TEST_SUITE_P(Terminals, TerminalInTmux, ::testing::ValuesIn(kTerminalTypes),
                         [](const auto& info) {
                           // GoogleTest allows only letters, digits and underscores in these
                           // names: "tmux-256color" becomes "tmux_256color". The names must also
                           // stay different from each other after the replacement.
                           std::string name = info.param.term;
                           for (char& c : name) {
                             if (c == '-') c = '_';
                           }
                           return name;
                         });

TEST(TerminalRefusal, RefusesWhatItCannotUseWithAOneLineReason) {
  if (!TmuxAvailable()) GTEST_SKIP() << "tmux is not installed";
  struct Case {
    // Arguments for env, placed before the program: assignments, or an option such as "-u TERM",
    // which removes the variable.
    const char* environment;
    const char* redirect;
    const char* reason;
  } const cases[] = {
      {"TERM=dumb", "", "slau: the terminal TERM=dumb cannot place the cursor"},
      {"TERM=no-such-terminal", "", "slau: unknown terminal type TERM=no-such-terminal"},
      {"-u TERM", "", "slau: TERM is not set, so the terminal type is unknown"},
      {"TERM=xterm", "</dev/null", "slau: standard input and output are not a terminal"},
      {"TERM=xterm LC_ALL=C", "",
       "slau: the locale C (character set ANSI_X3.4-1968) cannot show Russian texts: use a UTF-8 "
       "locale, e.g. LC_ALL=C.UTF-8"},
      {"TERM=xterm LC_ALL=ru_RU.CP1251", "",
       "slau: the locale ru_RU.CP1251 is not installed: use a UTF-8 locale, e.g. LC_ALL=C.UTF-8"},
  };
  TemporaryDirectory directory;
  for (const Case& c : cases) {
    // The redirection of standard error brings the reason into the pane wherever the program
    // writes it, and the echo after it adds the status.
    TmuxSession tmux("env " + std::string(c.environment) + " " + Slau() + " " + c.redirect +
                         " 2>&1; echo exit=$?",
                     directory.path().string());
    tmux.WaitFor([](const Screen& s) { return HasLine(s, "exit="); });
    // A long reason wraps on the 80 columns: the rows are joined again.
    std::string text = tmux.CaptureText();
    // This also joins the reason to the status row below it, so the one comparison covers both and
    // fails if anything else is printed between them.
    std::erase(text, '\n');
    EXPECT_TRUE(Contains(text, std::string(c.reason) + "exit=2")) << c.environment << "\n" << text;
  }
}

}  // namespace
}  // namespace slau::testing
