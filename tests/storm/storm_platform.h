#pragma once
// The platform of a key storm: pseudo-random keys, files kept in memory, a hand-over that only
// ends the session, and a check of the console after every key.

#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "tests/support/memory_platform.h"

namespace slau::storm {

// Ends a session that has had its share of keys (not a program end).
struct SessionOver {};

class StormPlatform : public testing::MemoryPlatform {
 public:
  using KeyObserver = std::function<void(const Display&)>;
  StormPlatform(std::uint64_t session_seed, long key_budget, KeyObserver on_key);

  void Present(const Display& display) override { last_ = &display; }
  Text NextKey() override;
  FileError RunProgramFile(const std::string& path) override;

  const std::vector<Text>& keys() const { return keys_; }
  bool handed_over() const { return handed_over_; }

 private:
  std::mt19937_64 random_;
  long key_budget_;
  KeyObserver on_key_;
  const Display* last_ = nullptr;
  std::vector<Text> keys_;
  bool handed_over_ = false;
};

// The keys of a session, drawn so that sessions reach every screen: mostly digits and Enter,
// with the signs, the answer letters, arrows, End and Esc, Cyrillic letters and other keys.
Text RandomKey(std::mt19937_64& random);

}  // namespace slau::storm
