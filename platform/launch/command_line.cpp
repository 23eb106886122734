#include "platform/launch/command_line.h"

#include <getopt.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string_view>

#include "platform/entry/decimal_reading.h"
#include "platform/messages/messages.h"

namespace slau {
namespace {

enum Option : int {
  kHelp = 'h',
  kVersion = 'V',
  kTerminal = 256,
  kWindow,
  kHeadless,
  kKeys,
  kKeysFile,
  kDump,
  kDumpPng,
  kRecord,
  kReport,
  kPoints,
  kSystem,
  kFit,
  kA0Zero,
  kRelative,
  kSolve,
};

constexpr option kOptions[] = {
    {"terminal", no_argument, nullptr, kTerminal},
    {"window", no_argument, nullptr, kWindow},
    {"headless", no_argument, nullptr, kHeadless},
    {"keys", required_argument, nullptr, kKeys},
    {"keys-file", required_argument, nullptr, kKeysFile},
    {"dump", required_argument, nullptr, kDump},
    {"dump-png", required_argument, nullptr, kDumpPng},
    {"record", required_argument, nullptr, kRecord},
    {"report", required_argument, nullptr, kReport},
    {"points", required_argument, nullptr, kPoints},
    {"system", required_argument, nullptr, kSystem},
    {"fit", required_argument, nullptr, kFit},
    {"a0-zero", no_argument, nullptr, kA0Zero},
    {"relative", no_argument, nullptr, kRelative},
    {"solve", no_argument, nullptr, kSolve},
    {"help", no_argument, nullptr, kHelp},
    {"version", no_argument, nullptr, kVersion},
    {nullptr, 0, nullptr, 0},
};

std::string NameOf(int value) {
  for (const option& entry : kOptions) {
    if (entry.name != nullptr && entry.val == value) return std::string("--") + entry.name;
  }
  return std::string("-") + static_cast<char>(value);
}

// The long options that begin as the word after "--" does (its value left off), comma-separated;
// empty when one of them is exactly that word.
std::string LongOptionsBeginningAs(std::string_view argument) {
  std::string_view word = argument.substr(2);
  word = word.substr(0, word.find('='));
  std::string found;
  for (const option& entry : kOptions) {
    if (entry.name == nullptr) continue;
    const std::string_view name = entry.name;
    if (name == word) return {};
    if (!name.starts_with(word)) continue;
    if (!found.empty()) found += ", ";
    found += "--";
    found += name;
  }
  return found;
}

// Why getopt_long refused the argument it stopped at.
std::string Refusal(int result, const std::string& argument) {
  if (result == ':') return messages::OptionNeedsValue(NameOf(optopt));
  if (optopt != 0 && argument.starts_with("--"))
    return messages::OptionTakesNoValue(NameOf(optopt));
  if (optopt != 0) return messages::UnknownOption(std::string("-") + static_cast<char>(optopt));
  if (argument.starts_with("--")) {
    const std::string candidates = LongOptionsBeginningAs(argument);
    if (candidates.find(',') != std::string::npos) {
      return messages::AmbiguousOption(argument.substr(0, argument.find('=')), candidates);
    }
  }
  return messages::UnknownOption(argument.substr(0, argument.find('=')));
}

// The options of one group each: whether the option is of the group, and false with the
// message when its value is refused.
class OptionReader {
 public:
  explicit OptionReader(CommandLine& line) : line_(line) {}

  bool TakeConsole(int option, bool& taken, std::string& error) {
    if (option != kTerminal && option != kWindow && option != kHeadless) return true;
    taken = true;
    const ConsoleChoice choice = option == kTerminal ? ConsoleChoice::kTerminal
                                 : option == kWindow ? ConsoleChoice::kWindow
                                                     : ConsoleChoice::kHeadless;
    if (console_chosen_ && line_.console != choice) {
      error = messages::OneConsoleOnly();
      return false;
    }
    console_chosen_ = true;
    line_.console = choice;
    return true;
  }

  bool TakeKeysAndOutputs(int option, bool& taken, std::string& error) {
    if (option == kKeys || option == kKeysFile) {
      taken = true;
      line_.keys.push_back({option == kKeysFile, optarg});
      return true;
    }
    if (option != kDump && option != kDumpPng && option != kRecord && option != kReport) {
      return true;
    }
    taken = true;
    if (*optarg == '\0') {
      error = messages::OptionNeedsFileName(NameOf(option));
      return false;
    }
    (option == kDump      ? line_.dump_path
     : option == kDumpPng ? line_.dump_png_path
     : option == kRecord  ? line_.record_path
                          : line_.report_path) = optarg;
    return true;
  }

  bool TakeEntryFile(int option, bool& taken, std::string& error) {
    if (option != kPoints && option != kSystem) return true;
    taken = true;
    const EntryFile kind = option == kPoints ? EntryFile::kPoints : EntryFile::kSystem;
    if (*optarg == '\0') {
      error = messages::OptionNeedsFileName(NameOf(option));
      return false;
    }
    if (line_.entry_file != EntryFile::kNone && line_.entry_file != kind) {
      error = messages::OnePointsOrSystemFile();
      return false;
    }
    line_.entry_file = kind;
    line_.entry_path = optarg;
    return true;
  }

  bool TakeBatchAndInfo(int option, bool& taken, std::string& error) {
    if (option == kFit) {
      taken = true;
      double wide = 0;
      const bool read = ReadDouble(optarg, wide) == std::errc();
      if (!read || !std::isfinite(static_cast<float>(wide))) {
        error = messages::FitOrderNotANumber(optarg);
        return false;
      }
      line_.fit_order = static_cast<float>(wide);
      return true;
    }
    bool* const flag = option == kA0Zero     ? &line_.a0_zero
                       : option == kRelative ? &line_.relative
                       : option == kSolve    ? &line_.solve
                       : option == kHelp     ? &line_.help
                       : option == kVersion  ? &line_.version
                                             : nullptr;
    if (flag) {
      taken = true;
      *flag = true;
    }
    return true;
  }

 private:
  CommandLine& line_;
  bool console_chosen_ = false;
};

// What the options ask for together.
bool CheckCombinations(CommandLine& line, std::string& error) {
  if (line.fit_order && line.entry_file != EntryFile::kPoints) {
    error = messages::OptionNeedsOption("--fit", "--points");
  } else if ((line.a0_zero || line.relative) && !line.fit_order) {
    error = messages::OptionNeedsOption(line.a0_zero ? "--a0-zero" : "--relative", "--fit");
  } else if (line.solve && line.entry_file != EntryFile::kSystem) {
    error = messages::OptionNeedsOption("--solve", "--system");
  }
  if (!error.empty()) return false;
  if ((line.fit_order || line.solve) && line.console == ConsoleChoice::kDefault) {
    line.console = ConsoleChoice::kHeadless;
    line.quiet_headless = true;
  }
  if ((!line.dump_path.empty() || !line.dump_png_path.empty()) &&
      line.console != ConsoleChoice::kHeadless) {
    error = messages::DumpNeedsHeadless();
    return false;
  }
  const bool keys_from_standard_input =
      std::any_of(line.keys.begin(), line.keys.end(),
                  [](const KeySource& source) { return source.is_file && source.text == "-"; });
  if (keys_from_standard_input && line.entry_path == "-") {
    error = messages::StandardInputForOneSource();
    return false;
  }
  return true;
}

// getopt_long wants writable C strings: copies, the program name first.
struct ArgumentCopies {
  explicit ArgumentCopies(const std::vector<std::string>& args) {
    copies.reserve(args.size() + 1);
    copies.push_back("slau");
    copies.insert(copies.end(), args.begin(), args.end());
    for (std::string& copy : copies) argv.push_back(copy.data());
    argv.push_back(nullptr);
  }
  int argc() const { return static_cast<int>(copies.size()); }

  std::vector<std::string> copies;
  std::vector<char*> argv;
};

}  // namespace

std::optional<CommandLine> ParseCommandLine(const std::vector<std::string>& args,
                                            std::string& error) {
  ArgumentCopies arguments(args);
  const int argc = arguments.argc();
  char** argv = arguments.argv.data();
  CommandLine line;
  OptionReader reader(line);
  // The messages are ours; options end at the first argument that is none ("+"), so that the
  // arguments stay in their order; optind 0 starts afresh, also when called again.
  opterr = 0;
  optind = 0;
  for (;;) {
    const int previous_index = optind == 0 ? 1 : optind;
    const int result = getopt_long(argc, argv, "+:hV", kOptions, nullptr);
    if (result == -1) break;
    bool taken = false;
    if (!reader.TakeConsole(result, taken, error) ||
        !reader.TakeKeysAndOutputs(result, taken, error) ||
        !reader.TakeEntryFile(result, taken, error) ||
        !reader.TakeBatchAndInfo(result, taken, error)) {
      return std::nullopt;
    }
    if (!taken) {
      // The argument it stopped at: optind has moved past it, unless it was one of several
      // short options written together.
      const int stopped_at = optind > previous_index ? optind - 1 : previous_index;
      error = Refusal(result, stopped_at < argc ? argv[stopped_at] : "");
      return std::nullopt;
    }
  }
  if (optind < argc) {
    error = messages::UnexpectedArgument(argv[optind]);
    return std::nullopt;
  }
  if (!CheckCombinations(line, error)) return std::nullopt;
  return line;
}

}  // namespace slau
