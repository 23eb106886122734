// Overruns a stack buffer the way its argument says, with the program's own stack guard:
// "stack" past the guard of its frame, "fortify" through a checked copy; "guard" says whether the
// guard was set at random (1) or kept its fixed start value (0).

#include <cstdint>
#include <cstdio>
#include <cstring>

extern "C" std::uintptr_t __stack_chk_guard;

namespace {

__attribute__((noinline)) void OverrunFrame(const char* text, std::size_t count) {
  char buffer[8];
  volatile char* bytes = buffer;
  for (std::size_t i = 0; i < count; ++i) bytes[i] = text[i % 4];
}

__attribute__((noinline)) void OverrunCopy(const char* text, std::size_t count) {
  char buffer[8];
  std::memcpy(buffer, text, count);
  std::printf("%c\n", buffer[0]);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return 2;
  const char text[64] = "xxxx";
  const std::size_t count = std::strlen(argv[1]) * 8;  // unknown to the compiler
  if (std::strcmp(argv[1], "stack") == 0) OverrunFrame(text, count);
  if (std::strcmp(argv[1], "fortify") == 0) OverrunCopy(text, count);
  if (std::strcmp(argv[1], "guard") == 0) return __stack_chk_guard != 0xff0a0000 ? 1 : 0;
  return 3;
}
