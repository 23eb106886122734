#pragma once
// The keys of the command line's key sources, read as a stream: memory grows with the keys kept
// (two bytes each), never with the length of a source.

#include <cstddef>
#include <string>
#include <vector>

#include "platform/keys/key_queue.h"
#include "platform/launch/command_line.h"

namespace slau {

// More keys than this are refused: 32 MiB of keys, far beyond any session a person could type.
inline constexpr std::size_t kMostScriptedKeys = std::size_t{1} << 24;

// Adds the keys of every source in order. False with a one-line message when a source cannot be
// read, holds bad key notation (each source on its own, offsets counted from its start) or
// would bring the keys past kMostScriptedKeys.
bool ReadKeySources(const std::vector<KeySource>& sources, KeyQueue& keys, std::string& message);

}  // namespace slau
