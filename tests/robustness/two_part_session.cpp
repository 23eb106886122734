/*
 * Runs the whole program without a real screen on scripted keys, and lets a test act at the moment
 * the first part of them is used up. RunSessionInTwoParts puts a key-serving platform in front of
 * the headless one: presented displays pass through it and are remembered, and key requests are
 * answered from the two parts in turn. The exit status and last display come back as the result,
 * which the screen helpers turn into searchable text.
 */
#include "tests/robustness/two_part_session.h"

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <vector>

#include "console/text/key_notation.h"
#include "platform/common/forwarding_platform.h"
#include "platform/headless/headless_platform.h"
#include "shell/program.h"
#include "shell/run_program.h"
#include "tests/support/graphics_text.h"

namespace slau::testing {
namespace {

std::deque<Text> KeysOf(std::string_view notation) {
  const auto keys = ParseKeyNotation(notation);
  EXPECT_TRUE(keys) << notation;
  // A notation that does not parse fails the test above but still gives an empty queue, so the
  // empty result is not dereferenced.
  return keys ? std::deque<Text>(keys->begin(), keys->end()) : std::deque<Text>{};
}

// Scripted keys in two parts, with the callback run when the program first asks for a key
// beyond the first part.
class TwoPartKeys : public ForwardingPlatform {
 public:
  TwoPartKeys(Platform& inner, std::string_view first, BetweenParts between,
              std::string_view second)
      : ForwardingPlatform(inner),
        first_(KeysOf(first)),
        between_(std::move(between)),
        second_(KeysOf(second)) {}

  void Present(const Display& display) override {
    // Keeps a pointer, so the callback sees the display as it stands when the next key is asked
    // for; the display must live until then.
    presented_ = &display;
    inner_.Present(display);
  }
  Text NextKey() override {
    // Asking for one more key shows that the program has finished with the first part and is
    // waiting. With an empty first part this happens at the very first request.
    if (first_.empty() && between_) {
      EXPECT_NE(presented_, nullptr);
      if (presented_) between_(*presented_);
      // Cleared so that later requests do not run the callback again.
      between_ = nullptr;
    }
    std::deque<Text>& keys = first_.empty() ? second_ : first_;
    if (keys.empty()) return inner_.NextKey();
    Text key = std::move(keys.front());
    keys.pop_front();
    return key;
  }

 private:
  std::deque<Text> first_;
  BetweenParts between_;
  std::deque<Text> second_;
  const Display* presented_ = nullptr;
};

}  // namespace

SessionResult RunSessionInTwoParts(std::string_view first_keys, const BetweenParts& between,
                                   std::string_view second_keys) {
  HeadlessPlatform headless;
  // Each object is built on the one before it, so this order destroys the program first and the
  // headless platform last.
  TwoPartKeys keys(headless, first_keys, between, second_keys);
  auto program = std::make_unique<Program>(keys);
  SessionResult result;
  result.status = RunProgram(*program);
  result.display = program->console.display();
  return result;
}

std::string ScreenText(const Display& display) {
  std::string text;
  for (int row = 1; row <= kScreenRows; ++row) {
    text += display.mode == ScreenMode::kGraphics ? GraphicsRowText(display, row, 1, kScreenColumns)
                                                  : RowText(display, row);
    // Each row ends in a line break, so ScreenShows finds a text only when it lies within one row.
    text += '\n';
  }
  return text;
}

bool ScreenShows(const Display& display, std::string_view utf8) {
  return ScreenText(display).find(utf8) != std::string::npos;
}

}  // namespace slau::testing
