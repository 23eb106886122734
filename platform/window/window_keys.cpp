#include "platform/window/window_keys.h"

#include <cstdint>

#include "console/text/keys.h"

namespace slau {
namespace {

// The editing keys of the keypad while Num Lock is off, as the keys they stand for; with it on
// they type digits, which arrive as text input.
SDL_Keycode KeypadWithoutNumLock(SDL_Scancode scancode) {
  switch (scancode) {
    case SDL_SCANCODE_KP_8:
      return SDLK_UP;
    case SDL_SCANCODE_KP_2:
      return SDLK_DOWN;
    case SDL_SCANCODE_KP_4:
      return SDLK_LEFT;
    case SDL_SCANCODE_KP_6:
      return SDLK_RIGHT;
    case SDL_SCANCODE_KP_1:
      return SDLK_END;
    case SDL_SCANCODE_KP_7:
      return SDLK_HOME;
    case SDL_SCANCODE_KP_9:
      return SDLK_PAGEUP;
    case SDL_SCANCODE_KP_3:
      return SDLK_PAGEDOWN;
    case SDL_SCANCODE_KP_0:
      return SDLK_INSERT;
    case SDL_SCANCODE_KP_PERIOD:
      return SDLK_DELETE;
    default:
      return SDLK_UNKNOWN;
  }
}

// The key text of a key that has no character of its own; empty for the others.
Text FromKeyCode(SDL_Keycode key) {
  if (key >= SDLK_F1 && key <= SDLK_F10) {
    return ExtendedKey(scan_code::FunctionKey(static_cast<int>(key - SDLK_F1) + 1));
  }
  switch (key) {
    case SDLK_RETURN:
    case SDLK_RETURN2:
      return Text(1, kEnterCode);
    case SDLK_ESCAPE:
      return Text(1, kEscCode);
    case SDLK_BACKSPACE:
      return Text(1, kBackspaceCode);
    case SDLK_TAB:
      return Text(1, kTabCode);
    case SDLK_UP:
      return ExtendedKey(scan_code::kUp);
    case SDLK_DOWN:
      return ExtendedKey(scan_code::kDown);
    case SDLK_LEFT:
      return ExtendedKey(scan_code::kLeft);
    case SDLK_RIGHT:
      return ExtendedKey(scan_code::kRight);
    case SDLK_END:
      return ExtendedKey(scan_code::kEnd);
    case SDLK_HOME:
      return ExtendedKey(scan_code::kHome);
    case SDLK_PAGEUP:
      return ExtendedKey(scan_code::kPgUp);
    case SDLK_PAGEDOWN:
      return ExtendedKey(scan_code::kPgDn);
    case SDLK_INSERT:
      return ExtendedKey(scan_code::kIns);
    case SDLK_DELETE:
      return ExtendedKey(scan_code::kDel);
    default:
      return {};
  }
}

}  // namespace

Text KeyTextFromKeyDown(SDL_Keycode key, SDL_Scancode scancode, Uint16 modifiers) {
  if (scancode == SDL_SCANCODE_KP_ENTER) return Text(1, kEnterCode);
  if (Text text = FromKeyCode(key); !text.empty()) return text;
  if ((modifiers & KMOD_NUM) == 0) {
    if (Text keypad = FromKeyCode(KeypadWithoutNumLock(scancode)); !keypad.empty()) return keypad;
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

}  // namespace slau
