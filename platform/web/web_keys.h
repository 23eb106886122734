#pragma once
// What a key pressed on the page means to the program: a key-down event of the page (its key
// and code names, as the browser gives them) as a key text, with the window's mapping. Text
// typed by other means (a soft keyboard, an input method) comes through text_input_keys.h.

#include <string_view>

#include "console/text/text.h"

namespace slau {

struct PageModifiers {
  bool ctrl = false;
  bool alt = false;
  bool meta = false;
};

// The key text of the key; empty when it means nothing to the program (a modifier alone, F11,
// a dead key, a character without a code page 866 code, Meta with anything).
Text KeyTextFromPageKey(std::string_view key, std::string_view code, PageModifiers modifiers);

// F12 and PrintScreen take a picture of the screen and never reach the program.
bool IsPagePictureKey(std::string_view key);

}  // namespace slau
