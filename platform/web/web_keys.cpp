#include "platform/web/web_keys.h"

#include <array>

#include "console/text/cp866.h"
#include "console/text/keys.h"

namespace slau {
namespace {

struct NamedKey {
  std::string_view name;
  Text text;
};

// The keys without a character of their own, by the names browsers give them ("Esc", "Up" ...
// are the older names some browsers still send).
const std::array<NamedKey, 21>& NamedKeys() {
  static const std::array<NamedKey, 21> keys = {{
      {"Enter", Text(1, kEnterCode)},
      {"Escape", Text(1, kEscCode)},
      {"Esc", Text(1, kEscCode)},
      {"Backspace", Text(1, kBackspaceCode)},
      {"Tab", Text(1, kTabCode)},
      {"ArrowUp", ExtendedKey(scan_code::kUp)},
      {"Up", ExtendedKey(scan_code::kUp)},
      {"ArrowDown", ExtendedKey(scan_code::kDown)},
      {"Down", ExtendedKey(scan_code::kDown)},
      {"ArrowLeft", ExtendedKey(scan_code::kLeft)},
      {"Left", ExtendedKey(scan_code::kLeft)},
      {"ArrowRight", ExtendedKey(scan_code::kRight)},
      {"Right", ExtendedKey(scan_code::kRight)},
      {"End", ExtendedKey(scan_code::kEnd)},
      {"Home", ExtendedKey(scan_code::kHome)},
      {"PageUp", ExtendedKey(scan_code::kPgUp)},
      {"PageDown", ExtendedKey(scan_code::kPgDn)},
      {"Insert", ExtendedKey(scan_code::kIns)},
      {"Delete", ExtendedKey(scan_code::kDel)},
      {"Del", ExtendedKey(scan_code::kDel)},
      {"Spacebar", Text(1, ' ')},
  }};
  return keys;
}

// F1..F10 by name; 0 for anything else (F11 and F12 are not the program's).
int FunctionKeyNumber(std::string_view key) {
  if (key.size() < 2 || key.size() > 3 || key[0] != 'F') return 0;
  int number = 0;
  for (const char c : key.substr(1)) {
    if (c < '0' || c > '9') return 0;
    number = number * 10 + (c - '0');
  }
  return number >= 1 && number <= 10 && key[1] != '0' ? number : 0;
}

// The letter keys by their place on the keyboard ("KeyA".."KeyZ"), whatever the layout: 1..26.
int LetterPlace(std::string_view code) {
  if (code.size() != 4 || code.substr(0, 3) != "Key" || code[3] < 'A' || code[3] > 'Z') return 0;
  return code[3] - 'A' + 1;
}

}  // namespace

Text KeyTextFromPageKey(std::string_view key, std::string_view code, PageModifiers modifiers) {
  if (modifiers.meta) return {};  // the shortcuts of the system and of the browser
  for (const NamedKey& named : NamedKeys()) {
    if (named.name == key) return named.text;
  }
  if (const int number = FunctionKeyNumber(key); number != 0) {
    return ExtendedKey(scan_code::FunctionKey(number));
  }
  // Ctrl with a letter delivers its control code, as the terminal does, by the key's place so
  // that it works in a Cyrillic layout too. Ctrl with Alt is AltGr on some systems: a character.
  if (modifiers.ctrl && !modifiers.alt) {
    const int place = LetterPlace(code);
    return place != 0 ? Text(1, static_cast<char>(place)) : Text{};
  }
  // The keypad's decimal key types the point in every layout: the comma some layouts give is
  // refused by the number fields. Without Num Lock the key is Delete, which the table above took.
  if (code == "NumpadDecimal" && key.size() == 1) return Text(1, '.');
  // A key that types one character gives that character; the other names ("Shift", "F11",
  // "Dead", "Unidentified" ...) are longer and give nothing.
  std::size_t pos = 0;
  const auto code_point = DecodeUtf8(key, pos);
  if (!code_point || pos != key.size() || *code_point < 0x20 || *code_point == 0x7F) return {};
  if (const auto byte = Cp866FromUnicode(*code_point)) return Text(1, static_cast<char>(*byte));
  return {};
}

bool IsPagePictureKey(std::string_view key) {
  return key == "F12" || key == "PrintScreen";
}

}  // namespace slau
