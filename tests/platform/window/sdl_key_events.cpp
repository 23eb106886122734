/*
 * Turns a key text of the program into the SDL events that pressing the key would give, and can
 * push them onto SDL's queue. Two characters starting with a zero are looked up as an extended
 * key; a single one becomes a named key, a Ctrl letter or a typed character. Texts that fit none
 * of these record a test failure.
 */
#include "tests/platform/window/sdl_key_events.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>

#include "console/text/cp866.h"

namespace slau::testing {
namespace {

SDL_Event KeyDown(SDL_Keycode key, SDL_Scancode scancode, Uint16 modifiers = KMOD_NONE) {
  SDL_Event event{};
  event.type = SDL_KEYDOWN;
  event.key.state = SDL_PRESSED;
  event.key.keysym.sym = key;
  event.key.keysym.scancode = scancode;
  event.key.keysym.mod = modifiers;
  return event;
}

SDL_Event TextInput(const std::string& utf8) {
  SDL_Event event{};
  event.type = SDL_TEXTINPUT;
  // strncpy adds no terminator when it reaches its limit; the last byte, left zero by the
  // initialiser, provides it.
  std::strncpy(event.text.text, utf8.c_str(), sizeof event.text.text - 1);
  return event;
}

// The keys that have no character, by the scan code of their extended key text.
SDL_Event ExtendedKeyDown(unsigned char scan_code) {
  static const std::pair<unsigned char, std::pair<SDL_Keycode, SDL_Scancode>> keys[] = {
      {0x48, {SDLK_UP, SDL_SCANCODE_UP}},         {0x50, {SDLK_DOWN, SDL_SCANCODE_DOWN}},
      {0x4B, {SDLK_LEFT, SDL_SCANCODE_LEFT}},     {0x4D, {SDLK_RIGHT, SDL_SCANCODE_RIGHT}},
      {0x4F, {SDLK_END, SDL_SCANCODE_END}},       {0x47, {SDLK_HOME, SDL_SCANCODE_HOME}},
      {0x49, {SDLK_PAGEUP, SDL_SCANCODE_PAGEUP}}, {0x51, {SDLK_PAGEDOWN, SDL_SCANCODE_PAGEDOWN}},
      {0x52, {SDLK_INSERT, SDL_SCANCODE_INSERT}}, {0x53, {SDLK_DELETE, SDL_SCANCODE_DELETE}},
  };
  for (const auto& [code, key] : keys) {
    if (code == scan_code) return KeyDown(key.first, key.second);
  }
  if (scan_code >= 0x3B && scan_code <= 0x44) {
    // F1 to F10 are consecutive in all three numberings, so one offset serves: 0x3D gives 2, which
    // is F3.
    const int index = scan_code - 0x3B;
    return KeyDown(SDLK_F1 + index, static_cast<SDL_Scancode>(SDL_SCANCODE_F1 + index));
  }
  ADD_FAILURE() << "no key has the scan code " << int{scan_code};
  return {};
}

}  // namespace

std::vector<SDL_Event> KeyEventsFor(const Text& key) {
  if (key.size() == 2 && key[0] == '\0')
    return {ExtendedKeyDown(static_cast<unsigned char>(key[1]))};
  if (key.size() != 1) {
    ADD_FAILURE() << "not a key text: " << key.size() << " characters";
    return {};
  }
  // Letters of CP866 lie at 0x80 and above, where a signed char would be a negative index into the
  // glyph table.
  const unsigned char code = static_cast<unsigned char>(key[0]);
  switch (code) {
    case '\r':
      return {KeyDown(SDLK_RETURN, SDL_SCANCODE_RETURN)};
    case 0x1B:
      return {KeyDown(SDLK_ESCAPE, SDL_SCANCODE_ESCAPE)};
    case '\b':
      return {KeyDown(SDLK_BACKSPACE, SDL_SCANCODE_BACKSPACE)};
    case '\t':
      return {KeyDown(SDLK_TAB, SDL_SCANCODE_TAB)};
    default:
      break;
  }
  if (code >= 1 && code <= 26) {
    return {KeyDown(SDLK_a + code - 1, static_cast<SDL_Scancode>(SDL_SCANCODE_A + code - 1),
                    KMOD_LCTRL)};
  }
  // A character key: the key-down that carries no text, then its text.
  std::string utf8;
  AppendUtf8(utf8, kCp866Glyphs[code]);
  return {KeyDown(SDLK_UNKNOWN, SDL_SCANCODE_UNKNOWN), TextInput(utf8)};
}

// SDL copies the event, so the loop variable may go. A failed assertion ends this function only,
// and the calling test runs on.
void PushKeyEvents(const Text& key) {
  for (SDL_Event event : KeyEventsFor(key)) ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
}

}  // namespace slau::testing
