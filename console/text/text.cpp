/*
 * Small helpers over byte strings that answer out-of-range counts and positions with an empty or
 * shorter text, while a character code out of range goes to FatalError.
 */
#include "console/text/text.h"

#include <algorithm>

#include "console/runtime_error.h"

namespace slau {

Text Blanks(long count) {
  return count > 0 ? Text(static_cast<std::size_t>(count), ' ') : Text();
}

Text CharText(long code) {
  if (code < 0 || code > 255) FatalError(kIllegalFunctionCall, "CharText");
  return Text(1, static_cast<char>(code));
}

Text MidText(std::string_view text, long start, long count) {
  // A start below 1 moves to 1 without shortening count: MidText("abc", -1, 2) gives "ab".
  start = std::max(start, 1L);
  if (count <= 0 || static_cast<std::size_t>(start) > text.size()) return Text();
  return Text(text.substr(static_cast<std::size_t>(start - 1), static_cast<std::size_t>(count)));
}

int CompareTexts(std::string_view a, std::string_view b) {
  const std::size_t common = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < common; ++i) {
    // Plain char may be signed, which would sort codes from 128 up before ASCII.
    const auto x = static_cast<unsigned char>(a[i]);
    const auto y = static_cast<unsigned char>(b[i]);
    if (x != y) return x < y ? -1 : 1;
  }
  if (a.size() == b.size()) return 0;
  return a.size() < b.size() ? -1 : 1;
}

}  // namespace slau
