#pragma once
// A platform whose files live in memory, so that the fuzz targets and the key storm reach the
// file code without touching the disk. Presenting does nothing, the hand-over fails as for a
// missing program, and no key ever comes: a user that needs keys overrides NextKey.

#include <cstdlib>
#include <map>
#include <string>
#include <string_view>

#include "console/platform.h"

namespace slau::testing {

class MemoryPlatform : public Platform {
 public:
  // A read of a file that is not in files gives read_error (kNotFound unless set otherwise).
  std::map<std::string, std::string, std::less<>> files;
  FileError read_error = FileError::kNotFound;

  void Present(const Display&) override {}
  Text NextKey() override { std::abort(); }
  void DiscardTypedKeys() override {}
  void Pause(int) override {}
  FileError RunProgramFile(const std::string&) override { return FileError::kNotFound; }
  FileError ReadFile(const std::string& path, std::string& bytes) override {
    const auto file = files.find(path);
    if (file == files.end()) return read_error;
    bytes = file->second;
    return FileError::kOk;
  }
  FileError WriteFile(const std::string& path, std::string_view bytes) override {
    files[path] = std::string(bytes);
    return FileError::kOk;
  }
  void Close() override {}
};

}  // namespace slau::testing
