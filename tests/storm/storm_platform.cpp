/*
 * Feeds the program weighted random keys and ends the session when the key budget is spent or a
 * hand-over succeeds. Keys and hand-over results come from one generator, so the order of draws
 * matters: an added or dropped draw changes all that follow for the same seed.
 */
#include "tests/storm/storm_platform.h"

#include <array>

#include "console/runtime_error.h"
#include "console/text/keys.h"

namespace slau::storm {

Text RandomKey(std::mt19937_64& random) {
  struct Group {
    int weight;
    std::vector<Text> keys;
  };
  static const std::array<Group, 9> kGroups = {{
      {30, {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"}},
      {22, {"\r"}},
      {6, {"-", ".", "E", "e", "/"}},
      {10, {"Y", "y", "N", "n", "A", "a", "P", "p", "O", "o"}},
      {12, {Text(kUpKey), Text(kDownKey), Text(kLeftKey), Text(kRightKey)}},
      {5, {Text(kEndKey)}},
      {4, {"\x1B"}},
      {4, {"\x8D", "\xAD", "\x84", "\xA4", "\x80", "\xE0", "\xF1"}},  // Н н Д д А р ё
      {7,
       {" ", "+", "D", "x", "\t", "\x08", Text(1, '\0'), "\xFF", ExtendedKey(scan_code::kHome),
        ExtendedKey(scan_code::kPgUp), ExtendedKey(scan_code::kPgDn), ExtendedKey(scan_code::kIns),
        ExtendedKey(scan_code::kDel), ExtendedKey(scan_code::kF1), ExtendedKey(scan_code::kF10)}},
  }};
  int total = 0;
  for (const Group& group : kGroups) total += group.weight;
  // The weights add up to 100. A pick of 55 becomes 25 after the digits and 3 after Enter, which
  // is below 6, so the key is one of the signs.
  int pick = static_cast<int>(random() % static_cast<std::uint64_t>(total));
  for (const Group& group : kGroups) {
    if (pick < group.weight) return group.keys[random() % group.keys.size()];
    pick -= group.weight;
  }
  return "\r";
}

StormPlatform::StormPlatform(std::uint64_t session_seed, long key_budget, KeyObserver on_key)
    : random_(session_seed), key_budget_(key_budget), on_key_(std::move(on_key)) {}

Text StormPlatform::NextKey() {
  // Checked before the budget, so the screen left by the last key is observed too. Nothing is
  // observed until a display has been presented.
  if (last_ && on_key_) on_key_(*last_);
  if (static_cast<long>(keys_.size()) >= key_budget_) throw SessionOver{};
  keys_.push_back(RandomKey(random_));
  return keys_.back();
}

FileError StormPlatform::RunProgramFile(const std::string&) {
  // Every other hand-over fails, so that sessions also reach the fatal error report.
  if (random_() % 2 == 0) return FileError::kNotFound;
  handed_over_ = true;
  throw ProcessEnd{0};
}

}  // namespace slau::storm
