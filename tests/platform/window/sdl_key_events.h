#pragma once
// The SDL events that a person's key press puts in the queue, for each key text: key-down events
// for the keys without a character, text input for the characters.

#include <SDL_events.h>

#include <vector>

#include "console/text/text.h"

namespace slau::testing {

std::vector<SDL_Event> KeyEventsFor(const Text& key);
// Puts the events of the key in SDL's queue.
void PushKeyEvents(const Text& key);

}  // namespace slau::testing
