#pragma once
// The files a run reads and the files it writes, as the command line names them. An output that
// names one of the inputs, or a file another output names, would destroy what the run reads or
// writes: such a run is refused before anything is read or written.

#include <optional>
#include <string>
#include <vector>

#include "platform/launch/command_line.h"

namespace slau {

struct RunFile {
  std::string option;  // as the user wrote it: "--dump"
  std::string path;
};

struct RunFiles {
  std::vector<RunFile> inputs;
  std::vector<RunFile> outputs;
};

// Every file of the command line; standard input and output are none.
RunFiles FilesOfCommandLine(const CommandLine& line);

// The message that names two of the files that are one, or nullopt when every output is a file
// of its own. Files that exist are compared by device and inode, the others by their absolute
// path, made normal.
std::optional<std::string> FindSharedFile(const RunFiles& files);

}  // namespace slau
