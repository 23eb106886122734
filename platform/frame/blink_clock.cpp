#include "platform/frame/blink_clock.h"

#include <algorithm>

namespace slau {
namespace {

constexpr std::int64_t kFramesPerSecond = 70;
constexpr std::int64_t kCursorFrames = 8;
constexpr std::int64_t kCharacterFrames = 16;

// How many steps of the given number of frames have passed.
std::int64_t StepsAt(std::int64_t elapsed_ms, std::int64_t frames) {
  return elapsed_ms * kFramesPerSecond / (frames * 1000);
}

std::int64_t MillisecondsToNextStep(std::int64_t elapsed_ms, std::int64_t frames) {
  const std::int64_t next = StepsAt(elapsed_ms, frames) + 1;
  // The first whole millisecond at which that step has begun.
  const std::int64_t at = (next * frames * 1000 + kFramesPerSecond - 1) / kFramesPerSecond;
  return std::max<std::int64_t>(1, at - elapsed_ms);
}

}  // namespace

BlinkPhase BlinkPhaseAt(std::int64_t elapsed_ms) {
  elapsed_ms = std::max<std::int64_t>(0, elapsed_ms);
  return {StepsAt(elapsed_ms, kCharacterFrames) % 2 == 0,
          StepsAt(elapsed_ms, kCursorFrames) % 2 == 0};
}

std::int64_t MillisecondsToNextBlink(std::int64_t elapsed_ms, BlinkingParts parts) {
  elapsed_ms = std::max<std::int64_t>(0, elapsed_ms);
  // The cursor's steps include every step of the characters.
  if (parts.cursor) return MillisecondsToNextStep(elapsed_ms, kCursorFrames);
  if (parts.characters) return MillisecondsToNextStep(elapsed_ms, kCharacterFrames);
  return -1;
}

}  // namespace slau
