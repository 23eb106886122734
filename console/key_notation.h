#pragma once
// The key notation of scripted and recorded sessions: UTF-8 characters stand for the keys that
// deliver them, {Name} for named keys, {xHH} for a one-character key text, {sHH} for an extended
// key (code 0, then scan code HH). Line feeds and carriage returns are skipped.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "console/text.h"

namespace slau {

// The key texts of the notation, or nullopt with a one-line reason in error.
std::optional<std::vector<Text>> ParseKeyNotation(std::string_view notation, std::string& error);

// The notation of one key text, such that parsing it gives the key text back.
std::string FormatKeyNotation(std::string_view key);

}  // namespace slau
