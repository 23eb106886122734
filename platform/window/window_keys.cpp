#include "platform/window/window_keys.h"

#include <cstdint>

#include "console/cp866.h"

namespace slau {
namespace {

Text ExtendedKey(std::uint8_t scan_code) {
  return Text{'\0', static_cast<char>(scan_code)};
}

// The editing keys of the keypad while Num Lock is off; with it on they type digits, which
// arrive as text input.
Text FromKeypadWithoutNumLock(SDL_Scancode scancode) {
  switch (scancode) {
    case SDL_SCANCODE_KP_8:
      return ExtendedKey(0x48);
    case SDL_SCANCODE_KP_2:
      return ExtendedKey(0x50);
    case SDL_SCANCODE_KP_4:
      return ExtendedKey(0x4B);
    case SDL_SCANCODE_KP_6:
      return ExtendedKey(0x4D);
    case SDL_SCANCODE_KP_1:
      return ExtendedKey(0x4F);
    case SDL_SCANCODE_KP_7:
      return ExtendedKey(0x47);
    case SDL_SCANCODE_KP_9:
      return ExtendedKey(0x49);
    case SDL_SCANCODE_KP_3:
      return ExtendedKey(0x51);
    case SDL_SCANCODE_KP_0:
      return ExtendedKey(0x52);
    case SDL_SCANCODE_KP_PERIOD:
      return ExtendedKey(0x53);
    default:
      return {};
  }
}

}  // namespace

Text KeyTextFromKeyDown(SDL_Keycode key, SDL_Scancode scancode, Uint16 modifiers) {
  if (scancode == SDL_SCANCODE_KP_ENTER) return Text(1, '\r');
  if (key >= SDLK_F1 && key <= SDLK_F10) {
    return ExtendedKey(static_cast<std::uint8_t>(0x3B + (key - SDLK_F1)));
  }
  switch (key) {
    case SDLK_RETURN:
    case SDLK_RETURN2:
      return Text(1, '\r');
    case SDLK_ESCAPE:
      return Text(1, '\x1B');
    case SDLK_BACKSPACE:
      return Text(1, '\b');
    case SDLK_TAB:
      return Text(1, '\t');
    case SDLK_UP:
      return ExtendedKey(0x48);
    case SDLK_DOWN:
      return ExtendedKey(0x50);
    case SDLK_LEFT:
      return ExtendedKey(0x4B);
    case SDLK_RIGHT:
      return ExtendedKey(0x4D);
    case SDLK_END:
      return ExtendedKey(0x4F);
    case SDLK_HOME:
      return ExtendedKey(0x47);
    case SDLK_PAGEUP:
      return ExtendedKey(0x49);
    case SDLK_PAGEDOWN:
      return ExtendedKey(0x51);
    case SDLK_INSERT:
      return ExtendedKey(0x52);
    case SDLK_DELETE:
      return ExtendedKey(0x53);
    default:
      break;
  }
  if ((modifiers & KMOD_NUM) == 0) {
    if (Text keypad = FromKeypadWithoutNumLock(scancode); !keypad.empty()) return keypad;
  }
  // Ctrl with a letter delivers its control code, as the terminal does; taken by the key's
  // place so that it works in a Cyrillic layout too.
  if ((modifiers & KMOD_CTRL) != 0 && (modifiers & (KMOD_ALT | KMOD_GUI)) == 0 &&
      scancode >= SDL_SCANCODE_A && scancode <= SDL_SCANCODE_Z) {
    return Text(1, static_cast<char>(1 + (scancode - SDL_SCANCODE_A)));
  }
  return {};
}

bool IsPictureKey(SDL_Keycode key) {
  return key == SDLK_F12 || key == SDLK_PRINTSCREEN;
}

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
