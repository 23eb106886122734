#pragma once
// The keys that type the numbers of a file into the program, exactly as a person would: from
// the main menu into the approximation's point table (--points) or the linear system's table
// (--system), up to its question whether to correct what was entered.

#include <string>

#include "platform/keys/key_queue.h"

namespace slau {

// The linear system's table holds this many equations.
inline constexpr long kMostEquations = 10;

// Adds the keys of the file to keys. False with a one-line message when the file cannot be
// read or does not fit the table; then no key is added. "-" is standard input.
bool AddPointsFileKeys(const std::string& path, KeyQueue& keys, std::string& message);
bool AddSystemFileKeys(const std::string& path, KeyQueue& keys, std::string& message);

}  // namespace slau
