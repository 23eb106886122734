#pragma once
// A private tmux server with one 80x25 window, for driving a program in a real terminal:
// send keys, read the screen back with its colours.

#include <chrono>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace slau::testing {

// Runs a shell command and returns what it wrote on standard output.
std::string RunCommand(const std::string& command, int* status = nullptr);
// The text quoted for the shell.
std::string ShellQuote(const std::string& text);
bool TmuxAvailable();

// One cell of a captured screen: its character (UTF-8) and the colours tmux holds for it.
// Colours are terminal colour numbers: 0..15 for the ANSI colours, 16..255 for the 256-colour
// palette, -1 for the terminal's default.
struct ScreenCell {
  std::string character;
  int foreground = -1;
  int background = -1;
  bool bold = false;
  bool blink = false;
  bool reverse = false;
  bool operator==(const ScreenCell&) const = default;
};

struct Screen {
  std::vector<std::vector<ScreenCell>> rows;  // rows[0] is row 1
  // The text of a row (1-based), columns first..last.
  std::string Text(int row, int first = 1, int last = 80) const;
  const ScreenCell& At(int row, int column) const;
  // The 80x25 area, cell by cell.
  bool SameAs(const Screen& other) const;
};

// Reads the output of capture-pane -e: text with SGR colour sequences.
Screen ParseCapture(const std::string& capture);

class TmuxSession {
 public:
  // Starts the shell command in a new detached session, in directory working_directory.
  TmuxSession(const std::string& command, const std::string& working_directory);
  ~TmuxSession();
  TmuxSession(const TmuxSession&) = delete;
  TmuxSession& operator=(const TmuxSession&) = delete;

  // Key names or texts as tmux send-keys takes them (each one argument).
  void SendKeys(const std::vector<std::string>& keys);
  // Raw bytes, as a terminal would pass them to the program whatever they are.
  void SendBytes(std::string_view bytes);
  void Resize(int columns, int rows);
  // Closes the pane as a closed terminal window would: its pseudo-terminal goes away.
  void KillPane();
  Screen Capture();
  std::string CaptureText();
  // Captures until the screen satisfies the condition or the timeout passes; returns the last
  // capture either way.
  Screen WaitFor(const std::function<bool(const Screen&)>& condition,
                 std::chrono::milliseconds timeout = std::chrono::seconds(5));
  // As WaitFor, but the condition must hold on two captures in a row that are the same, so that
  // a screen still being drawn is not taken for the finished one.
  Screen WaitForSteady(const std::function<bool(const Screen&)>& condition,
                       std::chrono::milliseconds timeout = std::chrono::seconds(5));
  std::string PaneTitle();
  // Whether a bell rang in the window (the session is never attached, so tmux keeps the flag).
  bool BellRung();
  // Whether the pane shows the terminal's alternate screen (a full-screen program's).
  bool AlternateScreen();
  // The pane's cursor: column and row (1-based) and whether it is shown.
  std::string Cursor();

 private:
  std::string Tmux(const std::string& arguments, int* status = nullptr);
  std::string socket_directory_;
  std::string socket_;
};

bool Contains(const std::string& text, const std::string& part);
// Whether some row of the screen holds the text.
bool HasLine(const Screen& screen, const std::string& part);

// The program in the terminal realisation, as a shell command.
std::string SlauCommand();

// The shell command that runs the program under TERM in a pane (LC_ALL=C.UTF-8) and then prints its
// exit status, whether the terminal modes were restored ("icanon echo") and "finished". The
// program's process id goes to the file "pid".
std::string ReportingCommand(const std::string& term, const std::string& program);
// The program's process id written by ReportingCommand into the directory; 0 when not there.
int ProgramPid(const std::string& directory);

// Types keys until the fatal report takes one (keys typed during its pause are dropped), then
// expects the program of ReportingCommand to end with status 1, the terminal restored and the
// report's line (say "slau: File not found in RunProgramFile") once on the shell's screen.
void ExpectTheReportToEndTheProgram(TmuxSession& tmux, const std::string& report_line);

}  // namespace slau::testing
