/*
 * Turns the argument list into a CommandLine in one pass from left to right, stopping at the first
 * error. Two local helpers carry the shared rules: one takes the argument after an option as its
 * value, the other admits a single kind of console. Rules that join several options are checked
 * after the pass, so their order does not matter. On failure the result is empty and the error
 * text is set; on success the error text is left untouched.
 */
#include "platform/common/command_line.h"

namespace slau {

const char kUsage[] =
    "Usage: slau [--terminal | --window | --headless] [--keys TEXT] [--keys-file FILE]\n"
    "            [--dump FILE] [--dump-png FILE] [--record FILE]\n"
    "\n"
    "  --terminal        run in the terminal it was started from (the default when standard\n"
    "                    input is a terminal)\n"
    "  --window          run in a window of its own\n"
    "  --headless        run on a console in memory; when the program waits for a key and no\n"
    "                    scripted key is left, write the dump and exit with status 0\n"
    "  --keys TEXT       keys in key notation, delivered before any real key\n"
    "  --keys-file FILE  the same, read from FILE ('-' is standard input)\n"
    "  --dump FILE       where a headless run writes its dump (default: standard output)\n"
    "  --dump-png FILE   a headless run also writes a PNG picture of the display\n"
    "  --record FILE     write every key the program reads, in key notation\n"
    "  --help, --version\n"
    "\n"
    "Key notation: each character is the key that delivers it; {Enter} {Esc} {Up} {Down}\n"
    "{Left} {Right} {End} {Home} {PgUp} {PgDn} {Ins} {Del} {Backspace} {Tab} {F1}..{F10};\n"
    "{xHH} a one-character key of code HH, {sHH} an extended key of scan code HH.\n";

std::optional<CommandLine> ParseCommandLine(const std::vector<std::string>& args,
                                            std::string& error) {
  CommandLine line;
  bool console_chosen = false;
  // Starts at index 0, so args must not include the program name, which would be refused as an
  // unknown option.
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    const auto value = [&]() -> const std::string* {
      if (i + 1 >= args.size()) {
        error = "option " + arg + " needs a value";
        return nullptr;
      }
      // Advances the loop's own index, so the value is not parsed as an option afterwards.
      // Whatever follows is taken, even if it starts with dashes: "--keys --window" gives the key
      // text "--window".
      return &args[++i];
    };
    const auto choose = [&](ConsoleChoice choice) {
      // Repeating the same choice is accepted, a different one is refused. The flag is needed
      // because the initial kDefault differs from every choice and would make the first option
      // look like a conflict.
      if (console_chosen && line.console != choice) {
        error = "only one of --terminal, --window and --headless may be given";
        return false;
      }
      console_chosen = true;
      line.console = choice;
      return true;
    };
    if (arg == "--terminal" || arg == "--window" || arg == "--headless") {
      const ConsoleChoice choice = arg == "--terminal" ? ConsoleChoice::kTerminal
                                   : arg == "--window" ? ConsoleChoice::kWindow
                                                       : ConsoleChoice::kHeadless;
      if (!choose(choice)) return std::nullopt;
    } else if (arg == "--keys" || arg == "--keys-file") {
      const std::string* text = value();
      if (!text) return std::nullopt;
      // Texts and files go into one list, which keeps the order they were given in.
      line.keys.push_back({arg == "--keys-file", *text});
    } else if (arg == "--dump" || arg == "--dump-png" || arg == "--record") {
      const std::string* path = value();
      if (!path) return std::nullopt;
      if (path->empty()) {
        error = "option " + arg + " needs a file name";
        return std::nullopt;
      }
      (arg == "--dump"       ? line.dump_path
       : arg == "--dump-png" ? line.dump_png_path
                             : line.record_path) = *path;
    } else if (arg == "--help" || arg == "-h") {
      // Parsing goes on after this, so a bad option later in the list still fails.
      line.help = true;
    } else if (arg == "--version") {
      line.version = true;
    } else {
      error = "unknown option " + arg + " (see --help)";
      return std::nullopt;
    }
  }
  // Leaving the console at its default is refused too, since only an explicit --headless satisfies
  // this.
  if ((!line.dump_path.empty() || !line.dump_png_path.empty()) &&
      line.console != ConsoleChoice::kHeadless) {
    error = "--dump and --dump-png need --headless";
    return std::nullopt;
  }
  return line;
}

}  // namespace slau
