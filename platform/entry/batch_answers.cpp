#include "platform/entry/batch_answers.h"

#include "console/text/keys.h"
#include "platform/entry/number_keys.h"

namespace slau {
namespace {

constexpr char kNo = 'N';
constexpr char kYes = 'Y';

void Push(KeyQueue& keys, char key) {
  keys.Push(Text(1, key));
}

}  // namespace

void AddFitAnswerKeys(float order, bool a0_zero, bool relative, KeyQueue& keys) {
  Push(keys, kNo);  // the data are not corrected: repeated points go
  for (const char c : ShortestNumberText(order)) Push(keys, c);
  keys.Push(Text(kEnterKey));
  Push(keys, kYes);
  Push(keys, a0_zero ? 'Y' : 'N');
  Push(keys, kYes);
  Push(keys, relative ? 'O' : 'A');
  Push(keys, kYes);
}

void AddSolveAnswerKeys(KeyQueue& keys) {
  Push(keys, kNo);
}

}  // namespace slau
