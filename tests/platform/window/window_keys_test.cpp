/*
 * Checks KeyTextFromKeyDown against a table of SDL key presses, each given as keycode, scancode
 * and modifiers. The expected key text is written in key notation, which Keys parses and OneKey
 * cuts down to a single text. Presses that SDL reports as text input, or that mean nothing alone,
 * must give an empty text, so that a typed character is not taken twice.
 */
#include "platform/window/window_keys.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/text/key_notation.h"

namespace slau {
namespace {

// The key texts of a key notation (one key or none).
std::vector<Text> Keys(const std::string& notation) {
  const auto keys = ParseKeyNotation(notation);
  EXPECT_TRUE(keys) << notation;
  // EXPECT_TRUE lets the test go on after a failed parse, so the result is tested again before it
  // is dereferenced.
  return keys ? *keys : std::vector<Text>{};
}

// An empty notation gives an empty Text, the value a row without a key text expects. Further keys
// in the notation would be ignored.
Text OneKey(const std::string& notation) {
  const std::vector<Text> keys = Keys(notation);
  return keys.empty() ? Text{} : keys.front();
}

struct KeyDownCase {
  const char* name;
  SDL_Keycode key;
  SDL_Scancode scancode;
  Uint16 modifiers;
  const char* notation;  // empty: the key means nothing by itself
};

TEST(WindowKeys, KeyDownEventsGiveTheKeyTextsOfTheirKeys) {
  // Keypad rows come with and without KMOD_NUM because Num Lock decides between a character and a
  // movement key. Control texts number the letters from 1, so Z, the 26th, is x1A; its row has a
  // keycode outside the Latin letters, which leaves only the scancode to identify it.
  const KeyDownCase cases[] = {
      {"Enter", SDLK_RETURN, SDL_SCANCODE_RETURN, KMOD_NONE, "{Enter}"},
      {"keypad Enter", SDLK_KP_ENTER, SDL_SCANCODE_KP_ENTER, KMOD_NUM, "{Enter}"},
      {"Esc", SDLK_ESCAPE, SDL_SCANCODE_ESCAPE, KMOD_NONE, "{Esc}"},
      {"Backspace", SDLK_BACKSPACE, SDL_SCANCODE_BACKSPACE, KMOD_NONE, "{Backspace}"},
      {"Tab", SDLK_TAB, SDL_SCANCODE_TAB, KMOD_NONE, "{Tab}"},
      {"Up", SDLK_UP, SDL_SCANCODE_UP, KMOD_NONE, "{Up}"},
      {"Down", SDLK_DOWN, SDL_SCANCODE_DOWN, KMOD_NONE, "{Down}"},
      {"Left", SDLK_LEFT, SDL_SCANCODE_LEFT, KMOD_NONE, "{Left}"},
      {"Right with Shift", SDLK_RIGHT, SDL_SCANCODE_RIGHT, KMOD_LSHIFT, "{Right}"},
      {"End", SDLK_END, SDL_SCANCODE_END, KMOD_NONE, "{End}"},
      {"Home", SDLK_HOME, SDL_SCANCODE_HOME, KMOD_NONE, "{Home}"},
      {"PgUp", SDLK_PAGEUP, SDL_SCANCODE_PAGEUP, KMOD_NONE, "{PgUp}"},
      {"PgDn", SDLK_PAGEDOWN, SDL_SCANCODE_PAGEDOWN, KMOD_NONE, "{PgDn}"},
      {"Ins", SDLK_INSERT, SDL_SCANCODE_INSERT, KMOD_NONE, "{Ins}"},
      {"Del", SDLK_DELETE, SDL_SCANCODE_DELETE, KMOD_NONE, "{Del}"},
      {"F1", SDLK_F1, SDL_SCANCODE_F1, KMOD_NONE, "{F1}"},
      {"F5", SDLK_F5, SDL_SCANCODE_F5, KMOD_NONE, "{F5}"},
      {"F10", SDLK_F10, SDL_SCANCODE_F10, KMOD_NONE, "{F10}"},
      {"F11 has no key text", SDLK_F11, SDL_SCANCODE_F11, KMOD_NONE, ""},
      {"keypad 8 without Num Lock", SDLK_KP_8, SDL_SCANCODE_KP_8, KMOD_NONE, "{Up}"},
      {"keypad 1 without Num Lock", SDLK_KP_1, SDL_SCANCODE_KP_1, KMOD_NONE, "{End}"},
      {"keypad point without Num Lock", SDLK_KP_PERIOD, SDL_SCANCODE_KP_PERIOD, KMOD_NONE, "{Del}"},
      {"keypad 8 with Num Lock types text", SDLK_KP_8, SDL_SCANCODE_KP_8, KMOD_NUM, ""},
      {"a letter types text", SDLK_a, SDL_SCANCODE_A, KMOD_NONE, ""},
      {"Shift alone", SDLK_LSHIFT, SDL_SCANCODE_LSHIFT, KMOD_LSHIFT, ""},
      {"Ctrl+A", SDLK_a, SDL_SCANCODE_A, KMOD_LCTRL, "{x01}"},
      {"Ctrl+Z by its place in a Cyrillic layout", 0x44F, SDL_SCANCODE_Z, KMOD_RCTRL, "{x1A}"},
      {"Ctrl+Alt+A", SDLK_a, SDL_SCANCODE_A, KMOD_LCTRL | KMOD_LALT, ""},
  };
  for (const KeyDownCase& c : cases) {
    EXPECT_EQ(KeyTextFromKeyDown(c.key, c.scancode, c.modifiers), OneKey(c.notation)) << c.name;
  }
}

}  // namespace
}  // namespace slau
