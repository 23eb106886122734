/*
 * Checks two functions of elapsed time against each other: BlinkPhaseAt tells what is visible at a
 * moment, and MillisecondsToNextBlink how long that stays so for the parts that blink. Fixed
 * values pin the edges first, then a sweep joins the two for the cursor.
 */
#include "platform/frame/blink_clock.h"

#include <gtest/gtest.h>

namespace slau {
namespace {

// At 70 frames a second the cursor steps after 8 frames (114.29 ms), characters after 16
// (228.57 ms).
TEST(BlinkClock, PhasesStepWithTheFramesOfThePcTextScreen) {
  // Pairs straddle the steps: 228.57 ms makes 229 the first whole millisecond with characters
  // hidden. After 32 frames (457.14 ms) the cycle restarts at 458. Negative time counts as the
  // start.
  const struct {
    std::int64_t elapsed_ms;
    bool characters_shown;
    bool cursor_shown;
  } cases[] = {
      {0, true, true},    {114, true, true},  {115, true, false},  {228, true, false},
      {229, false, true}, {342, false, true}, {343, false, false}, {457, false, false},
      {458, true, true},  {-5, true, true},
  };
  for (const auto& c : cases) {
    const BlinkPhase phase = BlinkPhaseAt(c.elapsed_ms);
    EXPECT_EQ(phase.characters_shown, c.characters_shown) << c.elapsed_ms;
    EXPECT_EQ(phase.cursor_shown, c.cursor_shown) << c.elapsed_ms;
  }
}

TEST(BlinkClock, TheWaitEndsAtTheNextStepOfWhatBlinks) {
  const BlinkingParts nothing{false, false};
  const BlinkingParts characters{true, false};
  const BlinkingParts cursor{false, true};
  const BlinkingParts both{true, true};
  EXPECT_EQ(MillisecondsToNextBlink(0, nothing), -1);
  EXPECT_EQ(MillisecondsToNextBlink(5000, nothing), -1);
  EXPECT_EQ(MillisecondsToNextBlink(0, cursor), 115);
  EXPECT_EQ(MillisecondsToNextBlink(114, cursor), 1);
  EXPECT_EQ(MillisecondsToNextBlink(115, cursor), 229 - 115);
  EXPECT_EQ(MillisecondsToNextBlink(0, characters), 229);
  EXPECT_EQ(MillisecondsToNextBlink(115, characters), 229 - 115);
  EXPECT_EQ(MillisecondsToNextBlink(229, characters), 458 - 229);
  EXPECT_EQ(MillisecondsToNextBlink(0, both), 115);
  // Every wait is followed by a change of phase, never by a wake-up that finds none.
  for (std::int64_t at = 0; at < 2000; ++at) {
    const std::int64_t wait = MillisecondsToNextBlink(at, cursor);
    ASSERT_GE(wait, 1);
    // From 115 the wait is 114: the cursor is hidden at 228 and shown at 229.
    EXPECT_NE(BlinkPhaseAt(at + wait), BlinkPhaseAt(at + wait - 1)) << at;
  }
}

}  // namespace
}  // namespace slau
