#pragma once
// The keys that answer the dialogue after a file of numbers, as a user would type them: for the
// points, no correction, then the order, A0 and the deviation kind, each confirmed; for a
// system, no correction, so that it is solved.

#include "platform/keys/key_queue.h"

namespace slau {

void AddFitAnswerKeys(float order, bool a0_zero, bool relative, KeyQueue& keys);
void AddSolveAnswerKeys(KeyQueue& keys);

}  // namespace slau
