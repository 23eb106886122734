#include "platform/keys/text_input_keys.h"

#include "console/text/cp866.h"

namespace slau {

std::vector<Text> KeyTextsFromTextInput(std::string_view utf8) {
  std::vector<Text> keys;
  std::size_t pos = 0;
  while (pos < utf8.size()) {
    const auto code_point = DecodeUtf8(utf8, pos);
    if (!code_point) break;  // a malformed rest carries no characters we could trust
    // Control characters never come as text; the keys that have them come as key-down events.
    if (*code_point < 0x20 || *code_point == 0x7F) continue;
    if (const auto code = Cp866FromUnicode(*code_point))
      keys.emplace_back(1, static_cast<char>(*code));
  }
  return keys;
}

}  // namespace slau
