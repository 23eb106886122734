#pragma once
// Typed text (a text input event of the window, the text fields of a web page) as the keys that
// type it.

#include <string_view>
#include <vector>

#include "console/text/text.h"

namespace slau {

// The key texts of the characters of UTF-8 text, one per character that has a code page 866
// code; the others, control characters and anything malformed are dropped.
std::vector<Text> KeyTextsFromTextInput(std::string_view utf8);

}  // namespace slau
