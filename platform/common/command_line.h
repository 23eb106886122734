#pragma once
// The command line: every option only chooses how the console is realised, or feeds it keys.

#include <optional>
#include <string>
#include <vector>

namespace slau {

enum class ConsoleChoice { kDefault, kTerminal, kWindow, kHeadless };

struct KeySource {
  bool is_file = false;
  std::string text;  // key notation, or the file to read it from ("-" is standard input)
};

struct CommandLine {
  ConsoleChoice console = ConsoleChoice::kDefault;
  std::vector<KeySource> keys;
  std::string dump_path;  // empty: standard output
  std::string dump_png_path;
  std::string record_path;
  bool help = false;
  bool version = false;
};

std::optional<CommandLine> ParseCommandLine(const std::vector<std::string>& args,
                                            std::string& error);

extern const char kUsage[];

}  // namespace slau
