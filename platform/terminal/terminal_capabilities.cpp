#include "platform/terminal/terminal_capabilities.h"

#include <curses.h>
#include <term.h>
#include <unistd.h>

#include <array>

#include "platform/messages/messages.h"

namespace slau {
namespace {

const char* Capability(const char* name) {
  const char* value = tigetstr(name);
  return value == nullptr || value == reinterpret_cast<const char*>(-1) ? nullptr : value;
}

// tputs hands its output to a plain function, one character at a time; it also leaves out the
// padding that a terminfo string may ask for.
std::string* tputs_target = nullptr;
int AppendToTarget(int character) {
  tputs_target->push_back(static_cast<char>(character));
  return character;
}

std::string Output(const char* sequence) {
  std::string text;
  if (sequence == nullptr) return text;
  tputs_target = &text;
  tputs(sequence, 1, AppendToTarget);
  tputs_target = nullptr;
  return text;
}

std::string Named(const char* name) {
  return Output(Capability(name));
}

std::string WithParameters(const char* name, int first, int second = 0) {
  const char* sequence = Capability(name);
  if (sequence == nullptr) return {};
  return Output(tiparm(sequence, first, second));
}

// The string of a terminal colour number, computed once for each.
const std::string& ColourString(const char* name, short colour,
                                std::array<std::optional<std::string>, 256>& made) {
  std::optional<std::string>& text = made[static_cast<unsigned char>(colour)];
  if (!text) text = WithParameters(name, colour);
  return *text;
}

}  // namespace

std::optional<TerminalDescription> DescribeTerminal(const char* term, std::string& error) {
  int status = 0;
  if (setupterm(term, STDOUT_FILENO, &status) != OK) {
    error = messages::UnknownTerminalType(term);
    return std::nullopt;
  }
  if (Capability("cup") == nullptr || tigetflag("hc") > 0) {
    del_curterm(cur_term);
    error = messages::TerminalCannotPlaceCursor(term);
    return std::nullopt;
  }

  TerminalDescription description;
  const bool colours = Capability("setaf") != nullptr && Capability("setab") != nullptr;
  description.depth =
      ChooseColourDepth(colours ? tigetnum("colors") : 0, colours ? tigetnum("pairs") : 0);

  TerminalControls& controls = description.controls;
  controls.clear_all = Named("clear");
  controls.attributes_off = Named("sgr0");
  controls.bold = Named("bold");
  controls.blink = Named("blink");
  controls.reverse = Named("rev");
  controls.cursor_shown = Named("cnorm");
  controls.cursor_hidden = Named("civis");
  controls.move = [](int row, int column) { return WithParameters("cup", row, column); };
  std::array<std::optional<std::string>, 256> foregrounds, backgrounds;
  for (int look = 0; look < kCellLooks; ++look) {
    const TerminalStyle style = StyleForColours(look & 15, (look >> 4) & 15, description.depth);
    CellAppearance& appearance = controls.looks[look];
    appearance.bold = style.bold && !controls.bold.empty();
    appearance.blink = (look & 0x100) != 0 && !controls.blink.empty();
    appearance.reverse = style.reverse && !controls.reverse.empty();
    if (style.foreground >= 0) {
      appearance.foreground = ColourString("setaf", style.foreground, foregrounds);
      appearance.background = ColourString("setab", style.background, backgrounds);
    }
  }

  // Writing the bottom-right cell scrolls a terminal with automatic margins and without the
  // newline glitch: the margins go off for the run where they can, else that cell stays blank.
  const bool scrolls_at_last_cell = tigetflag("am") > 0 && tigetflag("xenl") <= 0;
  const bool margins_switch = Capability("rmam") != nullptr && Capability("smam") != nullptr;
  controls.keep_last_cell = scrolls_at_last_cell && !margins_switch;

  description.start_sequence = Named("smcup");
  if (scrolls_at_last_cell && margins_switch) description.start_sequence += Named("rmam");
  for (const char* name : {"sgr0", "cnorm", "rmkx", "rmcup"}) {
    description.end_sequence += Named(name);
  }
  if (scrolls_at_last_cell && margins_switch) description.end_sequence += Named("smam");
  // Without a screen of its own the program's last screen stays: start the shell on a new line.
  if (Capability("rmcup") == nullptr) description.end_sequence += "\r\n";
  return description;
}

}  // namespace slau
