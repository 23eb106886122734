#pragma once
// Delivers scripted keys before any real key of the platform underneath. Scripted keys count as
// typed at the moment they are read, so discarding typed keys leaves them in place.

#include <deque>
#include <vector>

#include "platform/common/forwarding_platform.h"

namespace slau {

class ScriptedKeys : public ForwardingPlatform {
 public:
  ScriptedKeys(Platform& inner, const std::vector<Text>& keys)
      : ForwardingPlatform(inner), keys_(keys.begin(), keys.end()) {}

  Text PollKey() override { return keys_.empty() ? inner_.PollKey() : Pop(); }
  Text NextKey() override { return keys_.empty() ? inner_.NextKey() : Pop(); }

 private:
  Text Pop() {
    Text key = std::move(keys_.front());
    keys_.pop_front();
    return key;
  }

  std::deque<Text> keys_;
};

}  // namespace slau
