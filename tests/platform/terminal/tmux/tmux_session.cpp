/*
 * Runs shell commands through popen and uses them to drive a detached tmux server, turning what
 * capture-pane prints into a grid of cells that tests can compare. The session's methods go
 * through Tmux, which adds the private socket and hands the line to RunCommand. Capture feeds the
 * output to ParseCapture, and the two waiting methods repeat that until a condition holds or time
 * runs out. The free functions at the end build a shell line that reports how a program ended, and
 * check that report.
 */
#include "tests/platform/terminal/tmux/tmux_session.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

namespace slau::testing {

// The pipe is read to its end before pclose, so a command with much output can't block on a full
// pipe. Status gets the exit code, or -1 when the pipe couldn't be opened or the shell was ended
// by a signal.
std::string RunCommand(const std::string& command, int* status) {
  std::string output;
  std::FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) {
    if (status) *status = -1;
    return output;
  }
  char buffer[4096];
  std::size_t count = 0;
  while ((count = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) output.append(buffer, count);
  const int result = pclose(pipe);
  if (status) *status = WIFEXITED(result) ? WEXITSTATUS(result) : -1;
  return output;
}

// The shell takes everything between single quotes literally except the quote itself, so a quote
// closes the string, adds an escaped one and opens it again: it's becomes 'it'\''s'. Empty text
// gives '', still one argument.
std::string ShellQuote(const std::string& text) {
  std::string quoted = "'";
  for (const char c : text) {
    if (c == '\'') {
      quoted += "'\\''";
    } else {
      quoted += c;
    }
  }
  return quoted + "'";
}

bool TmuxAvailable() {
  int status = 0;
  RunCommand("command -v tmux >/dev/null 2>&1", &status);
  return status == 0;
}

namespace {

// Applies the parameters of one SGR sequence to the current look.
void ApplySgr(const std::string& parameters, ScreenCell& look) {
  // The look is changed in place, so codes add up: "1;31" sets bold and foreground 1 and leaves
  // the background as it was.
  std::vector<int> values;
  std::stringstream stream(parameters);
  std::string part;
  while (std::getline(stream, part, ';')) values.push_back(part.empty() ? 0 : std::stoi(part));
  // ESC[m has no parameters and means a full reset, but getline yields no part for an empty
  // string, so the 0 is added here.
  if (values.empty()) values.push_back(0);
  for (std::size_t i = 0; i < values.size(); ++i) {
    const int value = values[i];
    if (value == 0) {
      look = ScreenCell{};
    } else if (value == 1) {
      look.bold = true;
    } else if (value == 5) {
      look.blink = true;
    } else if (value == 7) {
      look.reverse = true;
    } else if (value == 27) {
      look.reverse = false;
    } else if (value == 22) {
      look.bold = false;
    } else if (value == 25) {
      look.blink = false;
    } else if (value >= 30 && value <= 37) {
      look.foreground = value - 30;
    } else if (value >= 40 && value <= 47) {
      look.background = value - 40;
    } else if (value >= 90 && value <= 97) {
      // The bright colours follow the eight basic ones: 91 gives 91 - 90 + 8 = 9.
      look.foreground = value - 90 + 8;
    } else if (value >= 100 && value <= 107) {
      look.background = value - 100 + 8;
    } else if (value == 39) {
      look.foreground = -1;
    } else if (value == 49) {
      look.background = -1;
    } else if ((value == 38 || value == 48) && i + 2 < values.size() && values[i + 1] == 5) {
      (value == 38 ? look.foreground : look.background) = values[i + 2];
      // Skips the 5 and the colour number, which would otherwise be read as codes of their own:
      // the rest of "38;5;1" would turn on blink and bold.
      i += 2;
    }
  }
}

}  // namespace

// The look is kept across newlines, so a colour set on one row holds on the next until a sequence
// changes it.
Screen ParseCapture(const std::string& capture) {
  Screen screen;
  ScreenCell look;
  std::vector<ScreenCell> row;
  for (std::size_t i = 0; i < capture.size();) {
    const unsigned char c = static_cast<unsigned char>(capture[i]);
    if (c == '\n') {
      screen.rows.push_back(row);
      row.clear();
      ++i;
    } else if (c == 0x1B && i + 1 < capture.size() && capture[i + 1] == '[') {
      // A sequence runs to its final byte, 0x40 to 0x7E. Those ending in m set the look and others
      // are skipped; one cut off by the end of the capture ends the loop.
      std::size_t end = i + 2;
      while (end < capture.size() && !(capture[end] >= 0x40 && capture[end] <= 0x7E)) ++end;
      if (end < capture.size() && capture[end] == 'm') {
        ApplySgr(capture.substr(i + 2, end - i - 2), look);
      }
      i = end + 1;
    } else {
      // The first byte tells the length of the UTF-8 character: 0xD0, which starts many Cyrillic
      // letters, is below 0xE0 and gives 2.
      std::size_t length = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
      ScreenCell cell = look;
      cell.character = capture.substr(i, length);
      row.push_back(cell);
      i += length;
    }
  }
  // A last row without a newline still counts, while a capture ending in a newline gains no empty
  // row.
  if (!row.empty()) screen.rows.push_back(row);
  return screen;
}

// Comparing through At makes missing cells count as blanks, so a row that ends early equals one
// padded with spaces in default colours.
bool Screen::SameAs(const Screen& other) const {
  for (int row = 1; row <= 25; ++row) {
    for (int column = 1; column <= 80; ++column) {
      if (!(At(row, column) == other.At(row, column))) return false;
    }
  }
  return true;
}

const ScreenCell& Screen::At(int row, int column) const {
  // Static because At returns a reference, which must stay valid after the call.
  static const ScreenCell kBlank{" "};
  if (row < 1 || row > static_cast<int>(rows.size())) return kBlank;
  const auto& cells = rows[row - 1];
  if (column < 1 || column > static_cast<int>(cells.size())) return kBlank;
  return cells[column - 1];
}

std::string Screen::Text(int row, int first, int last) const {
  std::string text;
  for (int column = first; column <= last; ++column) text += At(row, column).character;
  return text;
}

TmuxSession::TmuxSession(const std::string& command, const std::string& working_directory) {
  // The server's socket lives in a directory of its own, removed with the session, so that test
  // runs leave no sockets behind.
  std::string pattern = (std::filesystem::temp_directory_path() / "slau-tmux-XXXXXX").string();
  // mkdtemp fills in the X's in place. On failure socket_directory_ stays empty, and the
  // destructor then removes nothing.
  if (mkdtemp(pattern.data()) != nullptr) socket_directory_ = pattern;
  socket_ = socket_directory_ + "/socket";
  // The command waits until the session is set up (output written earlier can be lost), and
  // the pane stays after it, so that its last output can still be read.
  const std::string pane =
      "tmux -S " + ShellQuote(socket_) + " wait-for started; " + command + "\nexec sleep 600";
  // The empty configuration keeps the user's tmux settings out of the tests. The pane's line is
  // quoted as a whole for the shell that runs tmux, and the socket inside it once more for the
  // pane's own shell.
  Tmux("-f /dev/null new-session -d -s test -x 80 -y 25 -c " + ShellQuote(working_directory) + " " +
       ShellQuote(pane));
  // Releases the pane's shell, which blocks on the same channel before it runs the command.
  Tmux("wait-for -S started");
}

// The server is stopped before its socket's directory goes. The error_code overload keeps a failed
// removal from throwing out of the destructor.
TmuxSession::~TmuxSession() {
  Tmux("kill-server");
  std::error_code error;
  if (!socket_directory_.empty()) std::filesystem::remove_all(socket_directory_, error);
}

// The arguments enter the shell line unchanged, so callers quote whatever isn't fixed text.
// Messages from tmux are dropped; a failure shows in status.
std::string TmuxSession::Tmux(const std::string& arguments, int* status) {
  return RunCommand("tmux -S " + ShellQuote(socket_) + " " + arguments + " 2>/dev/null", status);
}

void TmuxSession::SendKeys(const std::vector<std::string>& keys) {
  std::string arguments = "send-keys -t test";
  for (const std::string& key : keys) arguments += " " + ShellQuote(key);
  Tmux(arguments);
}

void TmuxSession::SendBytes(std::string_view bytes) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string arguments = "send-keys -t test -H";
  // The byte is unsigned so that values from 0x80 up give valid indexes: 0xE9 becomes e9, from 14
  // and 9.
  for (const unsigned char byte : bytes) {
    arguments += ' ';
    arguments += kHex[byte >> 4];
    arguments += kHex[byte & 15];
  }
  Tmux(arguments);
}

void TmuxSession::Resize(int columns, int rows) {
  Tmux("resize-window -t test -x " + std::to_string(columns) + " -y " + std::to_string(rows));
}

void TmuxSession::KillPane() {
  Tmux("kill-pane -t test");
}

// -e keeps the colour sequences, and -N the trailing spaces, which may have a background colour.
Screen TmuxSession::Capture() {
  return ParseCapture(Tmux("capture-pane -p -e -N -t test"));
}
std::string TmuxSession::CaptureText() {
  return Tmux("capture-pane -p -t test");
}

// The screen is captured at least once, even with a zero timeout. A timeout isn't reported
// separately, so the caller has to check the returned screen.
Screen TmuxSession::WaitFor(const std::function<bool(const Screen&)>& condition,
                            std::chrono::milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  for (;;) {
    Screen screen = Capture();
    if (condition(screen) || std::chrono::steady_clock::now() > deadline) return screen;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
}

Screen TmuxSession::WaitForSteady(const std::function<bool(const Screen&)>& condition,
                                  std::chrono::milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  Screen previous;
  for (;;) {
    Screen screen = Capture();
    // Two empty screens would be equal to SameAs, so an empty previous capture, as on the first
    // pass, never counts as steady.
    const bool steady = condition(screen) && !previous.rows.empty() && screen.SameAs(previous);
    if (steady || std::chrono::steady_clock::now() > deadline) return screen;
    previous = std::move(screen);
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
}

std::string TmuxSession::PaneTitle() {
  std::string title = Tmux("display-message -p -t test '#{pane_title}'");
  if (!title.empty() && title.back() == '\n') title.pop_back();
  return title;
}

bool TmuxSession::BellRung() {
  return Tmux("display-message -p -t test '#{window_bell_flag}'") == "1\n";
}

bool TmuxSession::AlternateScreen() {
  return Tmux("display-message -p -t test '#{alternate_on}'") == "1\n";
}

std::string TmuxSession::Cursor() {
  std::string cursor = Tmux("display-message -p -t test '#{cursor_x} #{cursor_y} #{cursor_flag}'");
  if (!cursor.empty() && cursor.back() == '\n') cursor.pop_back();
  std::istringstream stream(cursor);
  int x = 0, y = 0, shown = 0;
  stream >> x >> y >> shown;
  // tmux gives the column first and counts from 0, while the result has the row first and counts
  // from 1: "4 2 1" becomes "3,5 shown".
  return std::to_string(y + 1) + "," + std::to_string(x + 1) + (shown ? " shown" : " hidden");
}

bool Contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

bool HasLine(const Screen& screen, const std::string& part) {
  for (std::size_t row = 1; row <= screen.rows.size(); ++row) {
    if (Contains(screen.Text(static_cast<int>(row)), part)) return true;
  }
  return false;
}

std::string SlauCommand() {
  return ShellQuote(SLAU_BINARY) + " --terminal";
}

// The inner shell writes its own process id and then execs, which keeps the id, so the file names
// the program and not a shell around it.
std::string ReportingCommand(const std::string& term, const std::string& program) {
  // The shell survives the Ctrl+C that ends the program (a trap, unlike an ignored signal, is
  // not inherited).
  const std::string run =
      "echo $$ >pid; exec env -u LANGUAGE TERM=" + term + " LC_ALL=C.UTF-8 " + program;
  // The first tr puts each word of stty's output on a line, grep keeps the two modes in either
  // state, and the second tr joins them again. As "finished" is printed last, seeing it means the
  // rest is there.
  return "trap : INT; sh -c " + ShellQuote(run) +
         "; echo exit=$?; stty -a | tr ' ;' '\\n\\n' | grep -x -e icanon -e -icanon -e echo "
         "-e -echo | tr '\\n' ' '; echo finished";
}

int ProgramPid(const std::string& directory) {
  std::ifstream file(directory + "/pid");
  int pid = 0;
  file >> pid;
  return pid;
}

void ExpectTheReportToEndTheProgram(TmuxSession& tmux, const std::string& report_line) {
  // The condition itself sends the key, so another x goes out on each poll until one is taken.
  tmux.WaitFor([&](const Screen& s) {
    tmux.SendKeys({"x"});
    return HasLine(s, "finished");
  });
  const std::string text = tmux.CaptureText();
  EXPECT_TRUE(Contains(text, "exit=1")) << text;
  EXPECT_TRUE(Contains(text, "icanon echo")) << text;
  // The added newline lets the screen's first line match as a whole line too. The second search
  // starts just past the match, so a repeat anywhere below fails.
  const std::string lines = "\n" + text;
  const std::size_t line = lines.find("\n" + report_line + "\n");
  EXPECT_NE(line, std::string::npos) << text;
  EXPECT_EQ(lines.find(report_line, line + 1 + report_line.size()), std::string::npos) << text;
}

}  // namespace slau::testing
