#include "platform/launch/command_line.h"

#include <getopt.h>

#include <algorithm>
#include <iterator>
#include <string_view>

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
  kPoints,
  kSystem,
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
    {"points", required_argument, nullptr, kPoints},
    {"system", required_argument, nullptr, kSystem},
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

}  // namespace

std::optional<CommandLine> ParseCommandLine(const std::vector<std::string>& args,
                                            std::string& error) {
  // getopt_long wants writable C strings: it gets copies.
  std::vector<std::string> copies;
  copies.reserve(args.size() + 1);
  copies.push_back("slau");
  copies.insert(copies.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (std::string& copy : copies) argv.push_back(copy.data());
  argv.push_back(nullptr);
  const int argc = static_cast<int>(copies.size());

  CommandLine line;
  bool console_chosen = false;
  // The messages are ours; options end at the first argument that is none ("+"), so that the
  // arguments stay in their order; optind 0 starts afresh, also when called again.
  opterr = 0;
  optind = 0;
  for (;;) {
    const int previous_index = optind == 0 ? 1 : optind;
    const int result = getopt_long(argc, argv.data(), "+:hV", kOptions, nullptr);
    if (result == -1) break;
    switch (result) {
      case kTerminal:
      case kWindow:
      case kHeadless: {
        const ConsoleChoice choice = result == kTerminal ? ConsoleChoice::kTerminal
                                     : result == kWindow ? ConsoleChoice::kWindow
                                                         : ConsoleChoice::kHeadless;
        if (console_chosen && line.console != choice) {
          error = messages::OneConsoleOnly();
          return std::nullopt;
        }
        console_chosen = true;
        line.console = choice;
        break;
      }
      case kKeys:
      case kKeysFile:
        line.keys.push_back({result == kKeysFile, optarg});
        break;
      case kDump:
      case kDumpPng:
      case kRecord:
        if (*optarg == '\0') {
          error = messages::OptionNeedsFileName(NameOf(result));
          return std::nullopt;
        }
        (result == kDump      ? line.dump_path
         : result == kDumpPng ? line.dump_png_path
                              : line.record_path) = optarg;
        break;
      case kPoints:
      case kSystem: {
        const EntryFile kind = result == kPoints ? EntryFile::kPoints : EntryFile::kSystem;
        if (*optarg == '\0') {
          error = messages::OptionNeedsFileName(NameOf(result));
          return std::nullopt;
        }
        if (line.entry_file != EntryFile::kNone && line.entry_file != kind) {
          error = messages::OnePointsOrSystemFile();
          return std::nullopt;
        }
        line.entry_file = kind;
        line.entry_path = optarg;
        break;
      }
      case kHelp:
        line.help = true;
        break;
      case kVersion:
        line.version = true;
        break;
      default: {
        // The argument it stopped at: optind has moved past it, unless it was one of several
        // short options written together.
        const int stopped_at = optind > previous_index ? optind - 1 : previous_index;
        error = Refusal(result, stopped_at < argc ? argv[stopped_at] : "");
        return std::nullopt;
      }
    }
  }
  if (optind < argc) {
    error = messages::UnexpectedArgument(argv[optind]);
    return std::nullopt;
  }
  if ((!line.dump_path.empty() || !line.dump_png_path.empty()) &&
      line.console != ConsoleChoice::kHeadless) {
    error = messages::DumpNeedsHeadless();
    return std::nullopt;
  }
  const bool keys_from_standard_input =
      std::any_of(line.keys.begin(), line.keys.end(),
                  [](const KeySource& source) { return source.is_file && source.text == "-"; });
  if (keys_from_standard_input && line.entry_path == "-") {
    error = messages::StandardInputForOneSource();
    return std::nullopt;
  }
  return line;
}

}  // namespace slau
