/*
 * Checks how a browser's key event, given as key, code and modifiers, becomes the program's key
 * text, and which keys take a picture instead. Expected values are written in key notation and
 * parsed by OneKey, so the table stays readable while the comparison is between key texts. A
 * failing row prints its name and the loop goes on to the next.
 */
#include "platform/web/web_keys.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/text/key_notation.h"

namespace slau {
namespace {

// An empty notation gives an empty text, the mark of an ignored key. Notation that doesn't parse,
// or holds several keys, also fails the test, so a slip in the table isn't taken for an ignored
// key.
Text OneKey(const std::string& notation) {
  const auto keys = ParseKeyNotation(notation);
  EXPECT_TRUE(keys && keys->size() <= 1) << notation;
  return keys && !keys->empty() ? keys->front() : Text{};
}

struct PageKeyCase {
  const char* name;
  const char* key;
  const char* code;
  PageModifiers modifiers;
  const char* notation;  // empty: the key means nothing to the program
};

constexpr PageModifiers kNone{};
constexpr PageModifiers kCtrl{true, false, false};
// AltGr arrives as Ctrl and Alt together, so its characters must not be treated as Ctrl keys: @ on
// KeyQ has to stay @ and not become {x11}, the control code of Q.
constexpr PageModifiers kAltGr{true, true, false};
constexpr PageModifiers kMeta{false, false, true};

TEST(PageKeys, KeyDownEventsGiveTheKeyTextsOfTheWindow) {
  // Rows that differ in one field show what decides. Numpad1 gives {End} or 1 by its key, and a
  // comma becomes a point only with the code NumpadDecimal. With Ctrl the place counts: я on KeyZ
  // gives {x1A}, which is 26, the number of Z in the alphabet.
  const PageKeyCase cases[] = {
      {"Enter", "Enter", "Enter", kNone, "{Enter}"},
      {"keypad Enter", "Enter", "NumpadEnter", kNone, "{Enter}"},
      {"Esc", "Escape", "Escape", kNone, "{Esc}"},
      {"Esc by its older name", "Esc", "Escape", kNone, "{Esc}"},
      {"Backspace", "Backspace", "Backspace", kNone, "{Backspace}"},
      {"Tab", "Tab", "Tab", kNone, "{Tab}"},
      {"Up", "ArrowUp", "ArrowUp", kNone, "{Up}"},
      {"Down by its older name", "Down", "ArrowDown", kNone, "{Down}"},
      {"Left", "ArrowLeft", "ArrowLeft", kNone, "{Left}"},
      {"Right", "ArrowRight", "ArrowRight", kNone, "{Right}"},
      {"End", "End", "End", kNone, "{End}"},
      {"Home", "Home", "Home", kNone, "{Home}"},
      {"PgUp", "PageUp", "PageUp", kNone, "{PgUp}"},
      {"PgDn", "PageDown", "PageDown", kNone, "{PgDn}"},
      {"Ins", "Insert", "Insert", kNone, "{Ins}"},
      {"Del", "Delete", "Delete", kNone, "{Del}"},
      {"F1", "F1", "F1", kNone, "{F1}"},
      {"F10", "F10", "F10", kNone, "{F10}"},
      {"F11 is the browser's", "F11", "F11", kNone, ""},
      {"keypad 1 without Num Lock is End", "End", "Numpad1", kNone, "{End}"},
      {"keypad 1 with Num Lock types 1", "1", "Numpad1", kNone, "1"},
      {"the keypad's decimal key as a layout's comma", ",", "NumpadDecimal", kNone, "."},
      {"the keypad's decimal key as a point", ".", "NumpadDecimal", kNone, "."},
      {"the keypad's decimal key without Num Lock", "Delete", "NumpadDecimal", kNone, "{Del}"},
      {"the main keyboard's comma stays a comma", ",", "Comma", kNone, ","},
      {"a letter", "a", "KeyA", kNone, "a"},
      {"a Cyrillic letter", "ж", "Semicolon", kNone, "ж"},
      {"Ё", "Ё", "Backquote", kNone, "Ё"},
      {"a digit", "7", "Digit7", kNone, "7"},
      {"the space bar", " ", "Space", kNone, " "},
      {"a character without a code", "€", "KeyE", kAltGr, ""},
      {"a character by AltGr", "@", "KeyQ", kAltGr, "@"},
      {"Shift alone", "Shift", "ShiftLeft", kNone, ""},
      {"a dead key", "Dead", "BracketLeft", kNone, ""},
      {"an input method's key", "Unidentified", "", kNone, ""},
      {"Ctrl+A", "a", "KeyA", kCtrl, "{x01}"},
      {"Ctrl+Z by its place in a Cyrillic layout", "я", "KeyZ", kCtrl, "{x1A}"},
      {"Ctrl with a digit", "1", "Digit1", kCtrl, ""},
      {"Ctrl+Enter is Enter", "Enter", "Enter", kCtrl, "{Enter}"},
      {"Meta with a letter is the system's", "a", "KeyA", kMeta, ""},
      {"Meta with an arrow is the system's", "ArrowUp", "ArrowUp", kMeta, ""},
  };
  for (const PageKeyCase& c : cases) {
    EXPECT_EQ(KeyTextFromPageKey(c.key, c.code, c.modifiers), OneKey(c.notation)) << c.name;
  }
}

TEST(PageKeys, F12AndPrintScreenTakeAPicture) {
  EXPECT_TRUE(IsPagePictureKey("F12"));
  EXPECT_TRUE(IsPagePictureKey("PrintScreen"));
  // F1 is the beginning of F12, so a comparison of less than the whole name would fail here.
  EXPECT_FALSE(IsPagePictureKey("F1"));
  // The picture key must give no key text, or one press would also reach the program.
  EXPECT_EQ(KeyTextFromPageKey("F12", "F12", kNone), Text{});
}

}  // namespace
}  // namespace slau
