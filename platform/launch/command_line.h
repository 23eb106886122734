#pragma once
// The command line: every option only chooses how the console is realised, or feeds it keys,
// or names an output of a run.

#include <optional>
#include <string>
#include <vector>

namespace slau {

enum class ConsoleChoice { kDefault, kTerminal, kWindow, kHeadless };

struct KeySource {
  bool is_file = false;
  std::string text;  // key notation, or the file to read it from ("-" is standard input)
};

// A file of numbers typed into a table before any key: points for the approximation, or the
// equations of a linear system.
enum class EntryFile { kNone, kPoints, kSystem };

struct CommandLine {
  ConsoleChoice console = ConsoleChoice::kDefault;
  std::vector<KeySource> keys;
  std::string dump_path;  // empty: standard output
  std::string dump_png_path;
  std::string record_path;
  std::string report_path;  // "-" is standard output
  EntryFile entry_file = EntryFile::kNone;
  std::string entry_path;  // "-" is standard input
  // The batch form: the dialogue after the file answered as the keys would, the run ended at its
  // result. A run with no console asked for is headless and writes no dump but one asked for.
  std::optional<float> fit_order;
  bool a0_zero = false;
  bool relative = false;
  bool solve = false;
  bool quiet_headless = false;  // headless because of the batch form alone
  bool help = false;
  bool version = false;
};

// Reads the arguments (without the program name) as GNU programs do: "--option value",
// "--option=value", unambiguous abbreviations, "-h", "-V", and "--" before arguments that are
// not options. On refusal, nullopt and a one-line message.
std::optional<CommandLine> ParseCommandLine(const std::vector<std::string>& args,
                                            std::string& error);

}  // namespace slau
