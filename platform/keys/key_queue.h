#pragma once
// Keys waiting to be delivered, two bytes each, so that a long scripted session costs little
// memory: a one-character key text is its code, an extended key 100h plus its scan code.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "console/text/keys.h"
#include "console/text/text.h"

namespace slau {

class KeyQueue {
 public:
  KeyQueue() = default;
  explicit KeyQueue(const std::vector<Text>& keys) {
    keys_.reserve(keys.size());
    for (const Text& key : keys) Push(key);
  }

  // A key text of one character, or code 0 and a scan code (what the key notation gives).
  void Push(const Text& key) {
    if (key.empty()) return;
    const auto last = static_cast<std::uint8_t>(key.back());
    keys_.push_back(key.size() == 2 ? static_cast<std::uint16_t>(0x100 | last) : last);
  }
  bool Empty() const { return next_ == keys_.size(); }
  std::size_t Size() const { return keys_.size() - next_; }
  Text Pop() {
    const std::uint16_t key = keys_[next_++];
    if (key & 0x100) return ExtendedKey(static_cast<std::uint8_t>(key & 0xFF));
    return Text(1, static_cast<char>(key));
  }

 private:
  std::vector<std::uint16_t> keys_;
  std::size_t next_ = 0;
};

}  // namespace slau
