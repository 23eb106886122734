#pragma once
// The one seam between the core and the outside world. The core owns what is shown; a
// platform presents it, hands out keys, starts the follow-on program and reads/writes files.

#include <cstddef>
#include <string>
#include <string_view>

#include "console/display.h"
#include "console/result_records.h"
#include "console/text/text.h"

namespace slau {

enum class FileError { kOk, kNotFound, kAccessDenied, kTooManyFiles, kBadName, kDiskFull };

// The most ReadFile gives of a file: the largest file the program reads, a block file, is a
// 7-byte header and at most 65 535 bytes of data.
inline constexpr std::size_t kMostFileBytes = 7 + 65535;

class Platform {
 public:
  virtual ~Platform() = default;

  // Shows the display as it is now; called before every wait for a key.
  virtual void Present(const Display& display) = 0;

  // NextKey, DiscardTypedKeys and Pause may end the run instead of returning, by throwing
  // ProcessEnd (console/runtime_error.h) with the exit status: a headless run whose keys ran out,
  // a window that was closed. The program's top level lets it pass and closes down.

  // Blocks (without spinning) until a key arrives and returns its key text.
  virtual Text NextKey() = 0;
  // Drops keys that were typed and not yet read; scripted keys are not dropped.
  virtual void DiscardTypedKeys() = 0;
  virtual void Pause(int milliseconds) = 0;

  // Replaces the process by the program in the file (a relative path is taken from the current
  // directory). Closes down first, as at a normal end. Returns only when it failed.
  virtual FileError RunProgramFile(const std::string& path) = 0;
  // Reads the file's first bytes, kMostFileBytes of them at most, however long it is.
  virtual FileError ReadFile(const std::string& path, std::string& bytes) = 0;
  virtual FileError WriteFile(const std::string& path, std::string_view bytes) = 0;

  // Closes down as at a normal end (the terminal restored, a dump written).
  virtual void Close() = 0;

  // A solve or a fit has reached its results, before the wait for a key that shows them.
  virtual void ResultReached(const SystemResult&) {}
  virtual void ResultReached(const FitResult&) {}
  // The options dialogue refused its answers with this message (code page 866, as shown).
  virtual void AnswersRefused(std::string_view) {}
};

}  // namespace slau
