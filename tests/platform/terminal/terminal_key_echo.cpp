// When the tmux test starts this test program with SLAU_KEY_ECHO set, it runs as a small
// terminal program instead of running tests: it presents a display through the terminal
// platform and writes the key text of every key it reads, as hex, one key to a row, until "q".
// That lets the test see exactly what the terminal realisation makes of each key tmux sends.
// With SLAU_KEY_ECHO_LOG set it also writes them, one to a line, into that file.

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "console/display.h"
#include "platform/terminal/terminal_platform.h"

namespace slau {
namespace {

void Put(Display& display, int row, std::string_view text, std::uint8_t attribute) {
  for (std::size_t i = 0; i < text.size() && i < kScreenColumns; ++i) {
    display.At(row, static_cast<int>(i) + 1) = {static_cast<std::uint8_t>(text[i]), attribute};
  }
}

std::string Hex(const Text& text) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string out;
  for (const unsigned char byte : text) {
    if (!out.empty()) out += ' ';
    out += kDigits[byte >> 4];
    out += kDigits[byte & 15];
  }
  return out;
}

int RunKeyEcho() {
  std::string error;
  auto platform = CreateTerminalPlatform(error);
  if (!platform) {
    std::fprintf(stderr, "key echo: %s\n", error.c_str());
    return 2;
  }
  Display display;
  Put(display, 1, "ready", 0x9E);  // blinking yellow on blue
  // A pending wrap on the bottom row: the cursor shows on column 80.
  display.cursor_row = kScreenRows;
  display.cursor_column = kScreenColumns + 1;
  display.cursor_shown = true;
  // Where a test reads the keys without a screen of its own.
  const char* log_path = std::getenv("SLAU_KEY_ECHO_LOG");
  std::FILE* log = log_path != nullptr ? std::fopen(log_path, "w") : nullptr;
  int row = 2;
  for (;;) {
    platform->Present(display);
    const Text key = platform->NextKey();
    if (key == "q") break;
    if (row > kScreenRows - 1) row = 2;
    Put(display, row++, Hex(key), 0x07);
    if (log != nullptr) {
      std::fprintf(log, "%s\n", Hex(key).c_str());
      std::fflush(log);
    }
  }
  platform->Close();
  if (log != nullptr) std::fclose(log);
  return 0;
}

[[maybe_unused]] const bool kRunsAsKeyEcho = [] {
  if (std::getenv("SLAU_KEY_ECHO") != nullptr) std::exit(RunKeyEcho());
  return false;
}();

}  // namespace
}  // namespace slau
