/*
 * Forms the base for layers around a platform: each call defined here goes straight to the wrapped
 * object, and results and errors come back unchanged. Layers can be stacked, because a wrapper is
 * itself a Platform.
 */
#pragma once
// A platform that hands every call to another one; wrappers override only what they change.

#include <string>
#include <string_view>

#include "console/platform.h"

namespace slau {

class ForwardingPlatform : public Platform {
 public:
  explicit ForwardingPlatform(Platform& inner) : inner_(inner) {}

  void Present(const Display& display) override { inner_.Present(display); }
  Text NextKey() override { return inner_.NextKey(); }
  void DiscardTypedKeys() override { inner_.DiscardTypedKeys(); }
  void Pause(int milliseconds) override { inner_.Pause(milliseconds); }
  FileError RunProgramFile(const std::string& path) override { return inner_.RunProgramFile(path); }
  FileError ReadFile(const std::string& path, std::string& bytes) override {
    return inner_.ReadFile(path, bytes);
  }
  FileError WriteFile(const std::string& path, std::string_view bytes) override {
    return inner_.WriteFile(path, bytes);
  }
  void Close() override { inner_.Close(); }
  // The two overloads share a name, so a subclass that declares just one hides the other from
  // calls made through the subclass type.
  void ResultReached(const SystemResult& result) override { inner_.ResultReached(result); }
  void ResultReached(const FitResult& result) override { inner_.ResultReached(result); }
  void AnswersRefused(std::string_view message) override { inner_.AnswersRefused(message); }

 protected:
  // Not owned: the wrapped platform must outlive this object. Protected so that overrides can pass
  // a call on after their own work.
  Platform& inner_;
};

}  // namespace slau
