#pragma once
// The character set of the terminal, taken from the locale: UTF-8, or a one-byte set such as
// KOI8-R that holds every character the program's screens show. The conversions are the C
// library's (wcrtomb, mbrtowc).

#include <array>
#include <optional>
#include <string>

#include "platform/terminal/sequences/terminal_input_decoder.h"

namespace slau {

struct TerminalCharset {
  std::string name;  // as the locale calls it: "UTF-8", "KOI8-R"
  InputCharset input;
};

// Sets LC_CTYPE from the environment and reads its character set. A locale the environment
// names but the system lacks counts by its name when that says UTF-8 (C.UTF-8 then serves).
// nullopt with a one-line reason when the set cannot show the program's texts (the Cyrillic
// letters and the light shade) or is a multi-byte set other than UTF-8.
std::optional<TerminalCharset> TakeTerminalCharset(std::string& error);

// The bytes that show a character in the current LC_CTYPE: its own, or those of a similar
// character the set has (block elements by the quarters they cover, diagonals as slashes),
// or "?".
std::string EncodeForTerminal(char32_t character);

}  // namespace slau
