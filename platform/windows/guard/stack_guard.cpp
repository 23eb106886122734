// The stack protector's guard and the failure ends of the checked functions (_FORTIFY_SOURCE),
// in place of those of GCC's libssp, whose guard comes from the CryptoAPI: its library, and the
// services that one loads, took half of the program's start. The guard comes from the system's
// preferred random generator instead; a failure ends the process at once, with the status
// Windows gives an overrun stack buffer, and nothing of the damaged process runs.

#include <windows.h>
// After windows.h, which it needs.
#include <bcrypt.h>

#include <cstdint>
#include <string_view>

extern "C" {

// Until the constructor below has run (before any of the program's own code), a fixed value
// with a zero byte, as libssp's own fallback has.
std::uintptr_t __stack_chk_guard = 0xff0a0000;

[[noreturn]] void __stack_chk_fail();
[[noreturn]] void __chk_fail();
}

namespace {

constexpr DWORD kStackBufferOverrun = 0xC0000409;

[[noreturn]] void EndOnOverrun(std::string_view message) {
  DWORD written = 0;
  WriteFile(GetStdHandle(STD_ERROR_HANDLE), message.data(), static_cast<DWORD>(message.size()),
            &written, nullptr);
  TerminateProcess(GetCurrentProcess(), kStackBufferOverrun);
  __builtin_trap();
}

// Changes the guard that the functions on the stack were entered with: it has no check of its
// own, and only the C runtime's start, which has none either, is below it.
__attribute__((constructor, no_stack_protector)) void SetUpStackGuard() {
  std::uintptr_t guard = 0;
  if (BCryptGenRandom(nullptr, reinterpret_cast<PUCHAR>(&guard), sizeof guard,
                      BCRYPT_USE_SYSTEM_PREFERRED_RNG) == 0 &&
      guard != 0) {
    __stack_chk_guard = guard;
  }
}

}  // namespace

extern "C" {

void __stack_chk_fail() {
  EndOnOverrun("*** stack smashing detected ***: terminated\n");
}

void __chk_fail() {
  EndOnOverrun("*** buffer overflow detected ***: terminated\n");
}
}
