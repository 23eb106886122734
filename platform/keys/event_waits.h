#pragma once
// The waits of an edition that takes its events itself (the window, the page): each is a loop of
// handling what has come, following the blink and sleeping until the next event or the deadline.
// The edition passes its steps in: handle() takes the waiting events (keys into the queue),
// blink() redraws what the blink changed, wait(deadline_ms) sleeps until an event or the
// deadline of its own clock (-1: until an event), now() reads that clock.

#include <deque>
#include <utility>

#include "console/text/text.h"

namespace slau {

// The first key of the queue, once one has come.
Text NextQueuedKey(std::deque<Text>& keys, auto handle, auto blink, auto wait) {
  for (;;) {
    handle();
    if (!keys.empty()) {
      Text key = std::move(keys.front());
      keys.pop_front();
      return key;
    }
    blink();
    wait(-1);
  }
}

// Events and the blink go on until the deadline; keys stay queued.
void PauseUntil(auto deadline_ms, auto now, auto handle, auto blink, auto wait) {
  for (;;) {
    handle();
    blink();
    if (now() >= deadline_ms) return;
    wait(deadline_ms);
  }
}

}  // namespace slau
