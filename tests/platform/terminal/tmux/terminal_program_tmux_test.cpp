// The whole program in a real terminal (tmux): the graph drawn as symbols, and the screens and
// the process surviving a too small window, signals and a closed terminal in the middle of work.

#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/platform/terminal/tmux/tmux_session.h"
#include "tests/support/temporary_directory.h"

namespace slau::testing {
namespace {

using Keys = std::vector<std::string>;
using Condition = bool (*)(const Screen&);

Keys Join(Keys first, const Keys& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

// From the main menu: the approximation with the points (0, 0) and (10, 100), a straight line
// with A0 free and absolute deviations, then the graph from the results menu.
const Keys kEnterThePoints = {"Down", "Enter", "0", "Enter", "0", "Enter", "1",
                              "0",    "Enter", "1", "0",     "0", "End"};
const Keys kOptionsToTheResults = {"n", "1", "Enter", "y", "n", "y", "a", "y"};
const Keys kResultsToGraph = {"Left", "Enter"};

const Keys kToTheResults = Join(kEnterThePoints, kOptionsToTheResults);

bool ShowsTheResults(const Screen& s) {
  return s.Text(23, 22, 56) == "  График     Коррекция     Выход   ";
}
bool ShowsTheGraph(const Screen& s) {
  return s.Text(24, 50, 78) == "Press any key to continiue...";
}

bool IsBlockElement(const std::string& character) {
  // U+2580..U+259F in UTF-8: E2 96 80 .. E2 96 9F
  return character.size() == 3 && character[0] == '\xE2' && character[1] == '\x96' &&
         static_cast<unsigned char>(character[2]) >= 0x80 &&
         static_cast<unsigned char>(character[2]) <= 0x9F;
}

bool HasBlockElements(const Screen& screen) {
  for (int row = 1; row <= 25; ++row) {
    for (int column = 1; column <= 80; ++column) {
      if (IsBlockElement(screen.At(row, column).character)) return true;
    }
  }
  return false;
}

class ProgramInTmux : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!TmuxAvailable()) GTEST_SKIP() << "tmux is not installed";
  }
  std::string Directory() const { return directory_.path().string(); }

  TemporaryDirectory directory_;  // the graph writes its picture files here
};

// tmux takes the kitty graphics query for a pane title: the program asks it in a way that gives
// the title back.
TEST_F(ProgramInTmux, AskingAboutGraphicsLeavesThePaneTitle) {
  TmuxSession tmux("printf '\\033]2;the user\\047s title\\033\\\\'; " +
                       ReportingCommand("tmux-256color", SlauCommand()),
                   Directory());
  tmux.WaitFor([](const Screen& s) { return HasLine(s, "3. Выход."); });
  EXPECT_EQ(tmux.PaneTitle(), "the user's title");
}

// How a terminal type shows the colours of the graph (terminal colour numbers).
struct GraphColours {
  const char* term;
  int red, cyan, grey, dark_grey, green, white;
  bool white_is_bold;
};

class GraphInTmux : public ProgramInTmux, public ::testing::WithParamInterface<GraphColours> {};

void PrintTo(const GraphColours& colours, std::ostream* out) {
  *out << "TERM=" << colours.term;
}

// Whether one of the cells, rows first..last by columns first..last, shows the colour.
bool ColourNear(const Screen& screen, int colour, int first_row, int last_row, int first_column,
                int last_column) {
  for (int row = first_row; row <= last_row; ++row) {
    for (int column = first_column; column <= last_column; ++column) {
      const ScreenCell& cell = screen.At(row, column);
      if (cell.background == colour || (cell.character != " " && cell.foreground == colour)) {
        return true;
      }
    }
  }
  return false;
}

// tmux answers the device attributes without sixel and knows no kitty graphics: the graph comes
// as symbols, with its numbers as text.
TEST_P(GraphInTmux, TheGraphIsDrawnInSymbolsWithItsNumbersAsText) {
  const GraphColours& colours = GetParam();
  TmuxSession tmux(ReportingCommand(colours.term, SlauCommand()), Directory());
  tmux.WaitFor([](const Screen& s) { return HasLine(s, "3. Выход."); });
  tmux.SendKeys(kToTheResults);
  ASSERT_TRUE(ShowsTheResults(tmux.WaitFor(ShowsTheResults))) << tmux.CaptureText();
  tmux.SendKeys(kResultsToGraph);
  Screen screen = tmux.WaitForSteady(ShowsTheGraph);
  ASSERT_TRUE(ShowsTheGraph(screen)) << tmux.CaptureText();

  // The corner labels and the axis letters, in red on the cyan screen.
  EXPECT_EQ(screen.Text(2, 1, 12), " 105 .......");
  EXPECT_EQ(screen.Text(22, 1, 12), "-5 .........");
  EXPECT_EQ(screen.Text(23, 12, 15), "-.5 ");
  EXPECT_EQ(screen.Text(23, 67, 72), " 10.5 ");
  EXPECT_EQ(screen.Text(7, 9, 9), "Y");
  EXPECT_EQ(screen.Text(23, 43, 43), "X");
  for (const auto& [row, column] : {std::pair{2, 2}, {22, 1}, {23, 13}, {7, 9}, {23, 43}}) {
    EXPECT_EQ(screen.At(row, column).foreground, colours.red) << row << "," << column;
    EXPECT_EQ(screen.At(row, column).background, colours.cyan) << row << "," << column;
  }
  // The light grey box, the dark grey ticks left of it and the dark grey line, the red points at
  // pixels (120, 165) and (530, 19).
  EXPECT_TRUE(ColourNear(screen, colours.grey, 12, 12, 40, 40));
  EXPECT_TRUE(ColourNear(screen, colours.dark_grey, 3, 5, 12, 12));
  EXPECT_TRUE(ColourNear(screen, colours.dark_grey, 11, 13, 41, 41));
  EXPECT_TRUE(ColourNear(screen, colours.red, 20, 22, 15, 17));
  EXPECT_TRUE(ColourNear(screen, colours.red, 2, 4, 66, 68));
  EXPECT_TRUE(HasBlockElements(screen));
  EXPECT_TRUE(tmux.Cursor().ends_with(" hidden")) << tmux.Cursor();

  // The key that ends the graph brings back the whole text screen, with nothing of the picture.
  tmux.SendKeys({"x"});
  screen = tmux.WaitForSteady(ShowsTheResults);
  ASSERT_TRUE(ShowsTheResults(screen)) << tmux.CaptureText();
  EXPECT_FALSE(HasBlockElements(screen)) << tmux.CaptureText();
  EXPECT_EQ(screen.Text(1, 26, 52), "АПРОКСИМАЦИЯ ДАННЫХ  Yэ(Xэ)");
  EXPECT_EQ(screen.Text(2),
            " СТЕПЕННЫМ МНОГОЧЛЕНОМ Y = Ao + A1*X + A2*X*X +... МЕТОДОМ НАИМЕНЬШИХ КВАДРАТОВ ");
  EXPECT_EQ(screen.Text(4, 4, 25), " Порядок многочлена - ");
  EXPECT_EQ(screen.Text(4, 30, 39), "  Ao <> 0;");
  EXPECT_EQ(screen.Text(4, 43, 66), "Отклонение - абсолютное.");
  EXPECT_EQ(screen.Text(6, 2, 13), " Xэ       Yэ");
  EXPECT_EQ(screen.Text(19, 1, 25), " Коэффициенты многочлена:");
  // Blanks inside the old picture are cyan again (tmux does not report the colour of cells that
  // were erased to the end of their row: these lie between texts); the menu has " Коррекция "
  // highlighted.
  for (const auto& [row, column] : {std::pair{4, 41}, {7, 7}, {21, 14}, {23, 10}}) {
    EXPECT_EQ(screen.At(row, column).background, colours.cyan) << row << "," << column;
    EXPECT_EQ(screen.At(row, column).character, " ") << row << "," << column;
  }
  EXPECT_EQ(screen.At(23, 35).background, colours.green);
  EXPECT_EQ(screen.At(23, 35).foreground, colours.white);
  EXPECT_EQ(screen.At(23, 35).bold, colours.white_is_bold);
}

const GraphColours kGraphColours[] = {
    {"tmux-256color", 124, 37, 248, 240, 34, 231, false},
    // 8 colours: dark grey is bold black, a bright background its darker self.
    {"xterm", 1, 6, 7, 0, 2, 7, true},
};

INSTANTIATE_TEST_SUITE_P(Terminals, GraphInTmux, ::testing::ValuesIn(kGraphColours),
                         [](const auto& info) {
                           std::string name = info.param.term;
                           for (char& c : name) {
                             if (c == '-') c = '_';
                           }
                           return name;
                         });

// One state of the program, reached from the one before by the keys.
struct State {
  const char* name;
  Keys keys;
  Condition reached;
};

bool InLinearOrderEntry(const Screen& s) {
  return HasLine(s, "Вводите:   Порядок системы (не более 10) N = 3");
}
// The first coefficient is in, the second being typed.
bool InLinearCoefficientEntry(const Screen& s) {
  return s.Text(9, 1, 16) == "   1         1.5" && s.Text(9, 26, 26) == "2";
}
bool InLinearCorrection(const Screen& s) {
  return s.Text(7, 1, 15) == " Корректировка:";
}
bool AtLinearRoots(const Screen& s) {
  return HasLine(s, "Press any key to exit.");
}
bool InApproximationEntry(const Screen& s) {
  return HasLine(s, "данные:") && s.Text(8, 1, 3) == " 3 ";
}
bool InTheOrderQuestion(const Screen& s) {
  return s.Text(4, 4, 26) == " Порядок многочлена - 1";
}
bool InApproximationCorrection(const Screen& s) {
  return s.Text(4, 1, 16) == " Корректируем - " && HasLine(s, "Выход - Esc.");
}
bool AtTheGraphQuestion(const Screen& s) {
  return HasLine(s, "новый или предыдущий (N/P) ?");
}
bool AtTheMenu(const Screen& s) {
  return HasLine(s, "3. Выход.");
}
bool AtTheFarewell(const Screen& s) {
  return HasLine(s, "Press any key to continue...");
}
bool AtTheFatalReport(const Screen& s) {
  return HasLine(s, "Hit any key to return to system");
}

const Keys kTwelveCoefficients = {"Enter", "3",     "Enter", "4", "Enter", "5", "Enter", "6",
                                  "Enter", "7",     "Enter", "8", "Enter", "9", "Enter", "1",
                                  "0",     "Enter", "1",     "1", "Enter", "1", "2",     "Enter"};

const State kStates[] = {
    {"linear order entry", {"Enter", "3"}, InLinearOrderEntry},
    {"linear coefficient entry", {"Enter", "1", ".", "5", "Enter", "2"}, InLinearCoefficientEntry},
    {"linear correction", Join(kTwelveCoefficients, {"y"}), InLinearCorrection},
    {"linear roots", {"Escape"}, AtLinearRoots},
    {"approximation entry",
     {"x", "Down", "Enter", "1", "Enter", "2", "Enter", "3"},
     InApproximationEntry},
    {"approximation options", {"Enter", "2", "0", "End", "n", "1"}, InTheOrderQuestion},
    {"approximation results", {"Enter", "y", "n", "y", "a", "y"}, ShowsTheResults},
    {"approximation correction", {"Enter"}, InApproximationCorrection},
    {"graph", Join({"Escape", "1", "Enter", "y", "n", "y", "a", "y"}, kResultsToGraph),
     ShowsTheGraph},
    {"second graph question", Join({"x"}, kResultsToGraph), AtTheGraphQuestion},
    {"farewell", {"n", "x", "Right", "Enter", "Up", "Enter"}, AtTheFarewell},
    {"fatal report", {"x"}, AtTheFatalReport},
};

// Too small a window shows the size notice; made large again, the screen as it was comes back
// whole, with its cursor.
void ExpectTheScreenBackAfterTooSmall(TmuxSession& tmux, const Screen& before, int columns,
                                      int rows) {
  const std::string cursor = tmux.Cursor();
  tmux.Resize(columns, rows);
  Screen screen = tmux.WaitFor([](const Screen& s) { return HasLine(s, "80 × 25"); });
  EXPECT_TRUE(HasLine(screen, "80 × 25")) << tmux.CaptureText();
  tmux.Resize(80, 25);
  screen = tmux.WaitFor([&](const Screen& s) { return s.SameAs(before); });
  EXPECT_TRUE(screen.SameAs(before)) << tmux.CaptureText();
  EXPECT_EQ(tmux.Cursor(), cursor);
}

// One case for each state, so that they run side by side: the walk through the states before
// it, each reached before the next keys go, then too small a window.
class ScreenInTmux : public ProgramInTmux, public ::testing::WithParamInterface<std::size_t> {};

TEST_P(ScreenInTmux, ComesBackWholeAfterTheWindowWasTooSmall) {
  const std::pair<int, int> small_sizes[] = {{70, 20}, {80, 24}, {79, 25}};
  const std::size_t index = GetParam();
  TmuxSession tmux(ReportingCommand("tmux-256color", SlauCommand()), Directory());
  tmux.WaitFor(AtTheMenu);
  Screen before;
  for (std::size_t i = 0; i <= index; ++i) {
    tmux.SendKeys(kStates[i].keys);
    before = tmux.WaitForSteady(kStates[i].reached);
    ASSERT_TRUE(kStates[i].reached(before)) << kStates[i].name << "\n" << tmux.CaptureText();
  }
  const auto [columns, rows] = small_sizes[index % std::size(small_sizes)];
  ExpectTheScreenBackAfterTooSmall(tmux, before, columns, rows);
  if (index + 1 == std::size(kStates)) {
    ExpectTheReportToEndTheProgram(tmux, "slau: File not found in RunProgramFile");
  }
}

INSTANTIATE_TEST_SUITE_P(EveryScreen, ScreenInTmux,
                         ::testing::Range<std::size_t>(0, std::size(kStates)),
                         [](const auto& info) {
                           std::string name;
                           bool capital = true;
                           for (const char c : std::string(kStates[info.param].name)) {
                             if (c == ' ') {
                               capital = true;
                             } else {
                               name += capital ? static_cast<char>(std::toupper(c)) : c;
                               capital = false;
                             }
                           }
                           return name;
                         });

// A picture file that cannot be written ends the graph with the fatal report, written over the
// graphics screen: its text stays text, survives a resize, and its key ends the program.
TEST_F(ProgramInTmux, TheFatalReportOverTheGraph) {
  std::filesystem::create_directory(directory_.path() / "EKR1");
  TmuxSession tmux(ReportingCommand("tmux-256color", SlauCommand()), Directory());
  tmux.WaitFor(AtTheMenu);
  tmux.SendKeys(Join(kToTheResults, kResultsToGraph));
  const Screen before = tmux.WaitForSteady(AtTheFatalReport);
  ASSERT_TRUE(AtTheFatalReport(before)) << tmux.CaptureText();
  EXPECT_TRUE(HasLine(before, "Path/File access error")) << tmux.CaptureText();
  EXPECT_TRUE(HasBlockElements(before));  // still the graphics screen
  ExpectTheScreenBackAfterTooSmall(tmux, before, 70, 20);
  ExpectTheReportToEndTheProgram(tmux, "slau: Path/File access error in SaveBlockFile");
}

// Stopped with Ctrl+Z and continued with fg, mid-entry and in the graph: the shell's screen
// meanwhile, then the program's screen whole again, and keys still work.
TEST_F(ProgramInTmux, StoppedAndContinuedTheScreenComesBackWhole) {
  TmuxSession tmux("exec bash --norc --noprofile -i", Directory());
  tmux.SendKeys({"TERM=tmux-256color " + SlauCommand(), "Enter"});
  tmux.WaitFor(AtTheMenu);
  const struct {
    const char* state;
    Keys keys;
    Condition reached;
  } states[] = {
      {"approximation entry",
       {"Down", "Enter", "0", "Enter", "0", "Enter", "1"},
       [](const Screen& s) { return HasLine(s, "данные:") && s.Text(8, 1, 3) == " 1 "; }},
      {"graph",
       Join({"0", "Enter", "1", "0", "0", "End"},
            Join(Keys(kToTheResults.begin() + 13, kToTheResults.end()), kResultsToGraph)),
       ShowsTheGraph},
  };
  for (const auto& state : states) {
    SCOPED_TRACE(state.state);
    tmux.SendKeys(state.keys);
    const Screen before = tmux.WaitForSteady(state.reached);
    ASSERT_TRUE(state.reached(before)) << tmux.CaptureText();
    const std::string cursor = tmux.Cursor();
    tmux.SendKeys({"C-z"});
    Screen screen = tmux.WaitFor([](const Screen& s) { return HasLine(s, "Stopped"); });
    ASSERT_TRUE(HasLine(screen, "Stopped")) << tmux.CaptureText();
    tmux.SendKeys({"fg", "Enter"});
    screen = tmux.WaitFor([&](const Screen& s) { return s.SameAs(before); });
    EXPECT_TRUE(screen.SameAs(before)) << tmux.CaptureText();
    EXPECT_EQ(tmux.Cursor(), cursor);
  }
  tmux.SendKeys({"x"});
  EXPECT_TRUE(ShowsTheResults(tmux.WaitFor(ShowsTheResults))) << tmux.CaptureText();
}

struct SignalCase {
  const char* state;
  Keys keys;
  Condition reached;
  const char* signal;  // sent with kill, or "C-c" typed
  const char* status;
};

TEST_F(ProgramInTmux, SignalsMidEntryEndTheProgramWithTheTerminalRestored) {
  const Keys linear = {"Enter", "3", "Enter", "1", ".", "5", "Enter", "2"};
  const SignalCase cases[] = {
      {"linear entry", linear, InLinearCoefficientEntry, "C-c", "exit=130"},
      {"linear entry", linear, InLinearCoefficientEntry, "TERM", "exit=143"},
      {"linear entry", linear, InLinearCoefficientEntry, "HUP", "exit=129"},
      {"approximation entry",
       {"Down", "Enter", "1", "Enter", "2", "Enter", "3"},
       InApproximationEntry,
       "C-c",
       "exit=130"},
      {"graph", Join(kToTheResults, kResultsToGraph), ShowsTheGraph, "TERM", "exit=143"},
  };
  for (const SignalCase& c : cases) {
    SCOPED_TRACE(std::string(c.state) + ", " + c.signal);
    TmuxSession tmux(ReportingCommand("tmux-256color", SlauCommand()), Directory());
    tmux.WaitFor(AtTheMenu);
    tmux.SendKeys(c.keys);
    const Screen screen = tmux.WaitForSteady(c.reached);
    ASSERT_TRUE(c.reached(screen)) << tmux.CaptureText();
    if (std::string(c.signal) == "C-c") {
      tmux.SendKeys({"C-c"});
    } else {
      RunCommand(std::string("kill -") + c.signal + " " + std::to_string(ProgramPid(Directory())));
    }
    tmux.WaitFor([](const Screen& s) { return HasLine(s, "finished"); });
    const std::string text = tmux.CaptureText();
    EXPECT_TRUE(Contains(text, c.status)) << text;
    EXPECT_TRUE(Contains(text, "icanon echo")) << text;
    EXPECT_FALSE(Contains(text, "Вводите")) << text;  // the shell's screen is back
    EXPECT_FALSE(HasBlockElements(tmux.Capture())) << text;
  }
}

bool ProcessExists(int pid) {
  return pid > 0 && (kill(pid, 0) == 0 || errno != ESRCH);
}

// Whether a process other than the tmux server still runs in the directory.
std::vector<std::string> ProcessesIn(const std::string& directory) {
  std::vector<std::string> found;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator("/proc", error)) {
    const std::string name = entry.path().filename().string();
    if (name.find_first_not_of("0123456789") != std::string::npos) continue;
    std::error_code link_error;
    const auto cwd = std::filesystem::read_symlink(entry.path() / "cwd", link_error);
    if (link_error || cwd != directory) continue;
    std::string command;
    std::getline(std::ifstream(entry.path() / "comm"), command);
    if (command.starts_with("tmux") || name == std::to_string(getpid())) continue;
    found.push_back(name + " " + command);
  }
  return found;
}

// The terminal window closes mid-entry: the pseudo-terminal goes away. Whether the hang-up
// arrives as SIGHUP or, with SIGHUP ignored, only as the end of input, the program ends as by
// SIGHUP, at once, and leaves nothing running.
TEST_F(ProgramInTmux, AClosedTerminalMidEntryEndsTheProgram) {
  for (const char* hang_up : {":", "''"}) {
    SCOPED_TRACE(std::string("trap ") + hang_up + " HUP");
    std::filesystem::remove(directory_.path() / "status");
    const std::string run =
        "echo $$ >pid; exec env TERM=tmux-256color LC_ALL=C.UTF-8 " + SlauCommand();
    // A subshell keeps the status: the pane's own shell ends with the hang-up.
    TmuxSession tmux(
        "(trap " + std::string(hang_up) + " HUP; sh -c " + ShellQuote(run) + "; echo $? >status)",
        Directory());
    tmux.WaitFor(AtTheMenu);
    tmux.SendKeys({"Down", "Enter", "1", "Enter", "2", "Enter", "3"});
    ASSERT_TRUE(InApproximationEntry(tmux.WaitForSteady(InApproximationEntry)))
        << tmux.CaptureText();
    const int pid = ProgramPid(Directory());
    ASSERT_TRUE(ProcessExists(pid));
    tmux.KillPane();

    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    std::string status;
    while (std::chrono::steady_clock::now() < deadline) {
      std::ifstream file(directory_.path() / "status");
      if (std::getline(file, status) && !status.empty()) break;
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    EXPECT_EQ(status, "129");
    EXPECT_FALSE(ProcessExists(pid));
    if (ProcessExists(pid)) kill(pid, SIGKILL);
    EXPECT_EQ(ProcessesIn(Directory()), std::vector<std::string>{});
  }
}

}  // namespace
}  // namespace slau::testing
