/*
 * Lists the files a command line names, inputs apart from outputs, and looks for two names that
 * lead to one file. FilesOfCommandLine fills both lists, and FindSharedFile compares each output
 * with the outputs after it and then with the inputs, stopping at the first match. Two inputs are
 * not compared, since reading a file twice destroys nothing.
 */
#include "platform/launch/run_files.h"

#include <filesystem>
#include <system_error>

#include "platform/messages/messages.h"

namespace slau {
namespace {

// An empty path or "-" is dropped here, so SameFile does not take "-" for a file of that name.
void Add(std::vector<RunFile>& files, const char* option, const std::string& path) {
  if (!path.empty() && path != "-") files.push_back({option, path});
}

// Names are UTF-8 in every edition; a path made from them directly would take the system's
// narrow code page on Windows.
std::filesystem::path PathOf(const std::string& name) {
  return std::filesystem::path(std::u8string(name.begin(), name.end()));
}

bool SameFile(const std::string& a, const std::string& b) {
  std::error_code error;
  const std::filesystem::path a_path = PathOf(a), b_path = PathOf(b);
  const bool a_exists = std::filesystem::exists(a_path, error);
  const bool b_exists = std::filesystem::exists(b_path, error);
  // Two spellings of one existing file match here, also through a link. If the comparison itself
  // fails, the files count as different.
  if (a_exists && b_exists) return std::filesystem::equivalent(a_path, b_path, error);
  if (a_exists != b_exists) return false;
  // Neither file exists yet, so only the names can be compared: "out.txt" and "./a/../out.txt"
  // become the same absolute path.
  const std::filesystem::path a_full = std::filesystem::absolute(a_path, error).lexically_normal();
  if (error) return false;
  const std::filesystem::path b_full = std::filesystem::absolute(b_path, error).lexically_normal();
  return !error && a_full == b_full;
}

}  // namespace

RunFiles FilesOfCommandLine(const CommandLine& line) {
  RunFiles files;
  if (line.entry_file == EntryFile::kPoints) Add(files.inputs, "--points", line.entry_path);
  if (line.entry_file == EntryFile::kSystem) Add(files.inputs, "--system", line.entry_path);
  for (const KeySource& source : line.keys) {
    if (source.is_file) Add(files.inputs, "--keys-file", source.text);
  }
  // Each output of a run, one line each.
  Add(files.outputs, "--dump", line.dump_path);
  Add(files.outputs, "--dump-png", line.dump_png_path);
  Add(files.outputs, "--record", line.record_path);
  Add(files.outputs, "--report", line.report_path);
  return files;
}

std::optional<std::string> FindSharedFile(const RunFiles& files) {
  for (std::size_t i = 0; i < files.outputs.size(); ++i) {
    const RunFile& output = files.outputs[i];
    for (std::size_t j = i + 1; j < files.outputs.size(); ++j) {
      const RunFile& other = files.outputs[j];
      if (SameFile(output.path, other.path)) {
        return messages::OneFileTwice(other.option, other.path, output.option, output.path);
      }
    }
    for (const RunFile& input : files.inputs) {
      if (SameFile(output.path, input.path)) {
        return messages::OneFileTwice(output.option, output.path, input.option, input.path);
      }
    }
  }
  return std::nullopt;
}

}  // namespace slau
