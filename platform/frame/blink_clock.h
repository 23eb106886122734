#pragma once
// The blink clock of the text screen, for the window and the browser: counted from the moment
// the display was presented, so that what a key changed is seen at once. The steps are those of the
// PC's text screen, which counts its frames at 70 Hz: the cursor turns on or off every 8 frames,
// blinking characters every 16.

#include <cstdint>

#include "platform/frame/display_frame.h"

namespace slau {

BlinkPhase BlinkPhaseAt(std::int64_t elapsed_ms);

// Milliseconds from elapsed_ms to the next change of a part that blinks (at least 1); -1 when
// nothing blinks, and the wait for a key needs no timer.
std::int64_t MillisecondsToNextBlink(std::int64_t elapsed_ms, BlinkingParts parts);

}  // namespace slau
