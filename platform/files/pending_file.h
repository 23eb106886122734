#pragma once
// The temporary file a save is writing, known to the signal handlers so that a signal that ends
// the process mid-save removes it instead of leaving it beside the file it was to replace.

#include <string>

namespace slau {

// From now on a signal that ends the process removes the file at path (one at a time).
void NotePendingFile(const std::string& path);
// The file was renamed into place or removed: nothing is left to remove.
void ForgetPendingFile();
// Removes the noted file, if any (async-signal-safe): for the signal handlers.
void RemovePendingFileNow();

}  // namespace slau
