#include "platform/terminal/terminal_capabilities.h"

#include <curses.h>
#include <term.h>
#include <unistd.h>

namespace slau {
namespace {

bool HasCapability(const char* name) {
  const char* value = tigetstr(name);
  return value != nullptr && value != reinterpret_cast<const char*>(-1);
}

// tputs hands its output to a plain function, one character at a time.
std::string* tputs_target = nullptr;
int AppendToTarget(int character) {
  tputs_target->push_back(static_cast<char>(character));
  return character;
}

}  // namespace

std::string RefusalOfTerminalType(const char* term) {
  int status = 0;
  if (setupterm(term, STDOUT_FILENO, &status) != OK) {
    return std::string("unknown terminal type TERM=") + term;
  }
  const bool addressable = HasCapability("cup") && tigetflag("hc") <= 0;
  del_curterm(cur_term);
  if (!addressable) return std::string("the terminal TERM=") + term + " cannot place the cursor";
  return {};
}

std::string ScreenEndSequence() {
  std::string sequence;
  tputs_target = &sequence;
  for (const char* name : {"sgr0", "cnorm", "rmkx", "rmcup"}) {
    if (HasCapability(name)) tputs(tigetstr(name), 1, AppendToTarget);
  }
  tputs_target = nullptr;
  // Without a screen of its own the program's last screen stays: start the shell on a new line.
  if (!HasCapability("rmcup")) sequence += "\r\n";
  return sequence;
}

}  // namespace slau
