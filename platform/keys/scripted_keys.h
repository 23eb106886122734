#pragma once
// Delivers scripted keys before any real key of the platform underneath. Scripted keys count as
// typed at the moment they are read, so discarding typed keys leaves them in place.

#include <utility>
#include <vector>

#include "platform/common/forwarding_platform.h"
#include "platform/keys/key_queue.h"

namespace slau {

class ScriptedKeys : public ForwardingPlatform {
 public:
  ScriptedKeys(Platform& inner, KeyQueue keys)
      : ForwardingPlatform(inner), keys_(std::move(keys)) {}
  ScriptedKeys(Platform& inner, const std::vector<Text>& keys)
      : ScriptedKeys(inner, KeyQueue(keys)) {}

  Text NextKey() override { return keys_.Empty() ? inner_.NextKey() : keys_.Pop(); }
  void DropScriptedKeys() { keys_ = KeyQueue(); }

 private:
  KeyQueue keys_;
};

}  // namespace slau
