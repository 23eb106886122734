// The program with a way to crash, for the tests of how the process ends. With SLAU_TEST_CRASH
// set to one of the kinds below, reading the key F10 crashes it that way. Built only as a test
// program: the program that ships has no such key.

#include <sys/mman.h>

#include <csignal>
#include <cstdlib>
#include <memory>
#include <new>
#include <stdexcept>
#include <string>

#include "platform/common/forwarding_platform.h"
#include "platform/launch/launch.h"

namespace {

const slau::Text kF10{'\0', 0x44};

// Deep enough to overflow any stack; the volatile array keeps each call's frame.
int Recurse(int depth) {
  if (depth < 0) return 0;  // never: the way out that keeps the compiler from calling it endless
  volatile char frame[1024] = {};
  frame[0] = static_cast<char>(depth);
  return Recurse(depth + 1) + frame[0];
}

[[noreturn]] void Crash(const std::string& kind) {
  if (kind == "abort") std::abort();
  if (kind == "segv") {
    // A page that may not be touched: a real fault, which no sanitizer takes for a fault of the
    // code (as it would a write through a null pointer).
    void* page = mmap(nullptr, 4096, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    *static_cast<volatile int*>(page) = 1;
  }
  if (kind == "stack") Recurse(0);
  if (kind == "trap") std::raise(SIGTRAP);
  if (kind == "exception") throw std::runtime_error("a test of an exception nothing catches");
  if (kind == "bad_alloc") throw std::bad_alloc();
  std::abort();
}

class CrashOnF10 : public slau::ForwardingPlatform {
 public:
  CrashOnF10(slau::Platform& inner, std::string kind)
      : ForwardingPlatform(inner), kind_(std::move(kind)) {}

  slau::Text NextKey() override { return Check(inner_.NextKey()); }

 private:
  slau::Text Check(slau::Text key) {
    if (key == kF10) Crash(kind_);
    return key;
  }

  std::string kind_;
};

}  // namespace

int main(int argc, char** argv) {
  slau::LaunchHooks hooks;
  if (const char* kind = std::getenv("SLAU_TEST_CRASH")) {
    hooks.wrap_platform = [kind = std::string(kind)](slau::Platform& inner) {
      return std::make_unique<CrashOnF10>(inner, kind);
    };
  }
  return slau::Launch(argc, argv, hooks);
}
