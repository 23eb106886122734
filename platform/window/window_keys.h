#pragma once
// What a key pressed in the window means to the program: the decoding of SDL key-down events
// into key texts; text input events go through platform/keys/text_input_keys.h. Pure, so
// that it is tested without a window.

#include <SDL_keyboard.h>

#include "console/text/text.h"

namespace slau {

// The key text of a key without a character of its own (Enter, Esc, the cursor keys, F1..F10
// ...), or of Ctrl with a letter; the empty text for keys whose character comes as text input.
Text KeyTextFromKeyDown(SDL_Keycode key, SDL_Scancode scancode, Uint16 modifiers);

// F12 and PrintScreen, which no screen uses, take a picture of the screen and never reach the
// program.
bool IsPictureKey(SDL_Keycode key);

}  // namespace slau
