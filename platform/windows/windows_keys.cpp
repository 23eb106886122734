/*
 * Turns one console key event into the key text the program works with, in two stages: the
 * virtual-key code is looked up first, and the character counts only when that lookup gives
 * nothing. Keys without a character become an extended key made from a scan code, the others a
 * single byte. The result depends on the event alone, as no state is kept between calls.
 */
#include "platform/windows/windows_keys.h"

#include "console/text/cp866.h"
#include "console/text/keys.h"

namespace slau {
namespace {

// The virtual-key codes and control-key flags of the console's key events.
constexpr std::uint16_t kVkBack = 0x08, kVkTab = 0x09, kVkReturn = 0x0D, kVkEscape = 0x1B;
constexpr std::uint16_t kVkSpace = 0x20, kVkPrior = 0x21, kVkNext = 0x22, kVkEnd = 0x23;
constexpr std::uint16_t kVkHome = 0x24, kVkLeft = 0x25, kVkUp = 0x26, kVkRight = 0x27;
constexpr std::uint16_t kVkDown = 0x28, kVkInsert = 0x2D, kVkDelete = 0x2E;
constexpr std::uint16_t kVkF1 = 0x70, kVkF10 = 0x79, kVkF12 = 0x7B;
constexpr std::uint32_t kRightAlt = 0x01, kLeftAlt = 0x02, kRightCtrl = 0x04, kLeftCtrl = 0x08;

// An empty result means that the key is not listed here, which sends the caller on to the
// character.
Text FromVirtualKey(std::uint16_t key) {
  if (key >= kVkF1 && key <= kVkF10) {
    // The function keys' codes are consecutive: 0x72 gives 0x72 - 0x70 + 1 = 3, so F3. F11 and F12
    // lie above the range and end in the default case.
    return ExtendedKey(scan_code::FunctionKey(static_cast<int>(key - kVkF1) + 1));
  }
  switch (key) {
    case kVkReturn:
      return Text(1, kEnterCode);
    case kVkEscape:
      return Text(1, kEscCode);
    case kVkBack:
      return Text(1, kBackspaceCode);
    case kVkTab:
      return Text(1, kTabCode);
    case kVkUp:
      return ExtendedKey(scan_code::kUp);
    case kVkDown:
      return ExtendedKey(scan_code::kDown);
    case kVkLeft:
      return ExtendedKey(scan_code::kLeft);
    case kVkRight:
      return ExtendedKey(scan_code::kRight);
    case kVkEnd:
      return ExtendedKey(scan_code::kEnd);
    case kVkHome:
      return ExtendedKey(scan_code::kHome);
    case kVkPrior:
      return ExtendedKey(scan_code::kPgUp);
    case kVkNext:
      return ExtendedKey(scan_code::kPgDn);
    case kVkInsert:
      return ExtendedKey(scan_code::kIns);
    case kVkDelete:
      return ExtendedKey(scan_code::kDel);
    default:
      return {};
  }
}

}  // namespace

Text KeyTextFromConsoleKey(const ConsoleKeyEvent& event) {
  if (!event.key_down) return {};
  // The modifiers are not looked at for these keys, so Shift+Tab gives the same text as Tab.
  if (Text text = FromVirtualKey(event.virtual_key); !text.empty()) return text;
  // AltGr is Right Alt with Left Ctrl: the character it types is text, not a Ctrl key.
  const bool alt_gr = (event.control_keys & kRightAlt) && (event.control_keys & kLeftCtrl);
  // Flags 0x08 (Left Ctrl) give Ctrl; 0x09 (with Right Alt) is AltGr and 0x0A (with Left Alt) is
  // excluded too, so both go on to their character.
  const bool ctrl = (event.control_keys & (kLeftCtrl | kRightCtrl)) && !alt_gr &&
                    !(event.control_keys & kLeftAlt);
  // Settled before the character is read, which would otherwise make an ordinary blank of it.
  if (ctrl && event.virtual_key == kVkSpace) return ExtendedKey(scan_code::kCtrlSpace);
  if (event.character == 0) return {};
  const std::optional<std::uint8_t> code = Cp866FromUnicode(event.character);
  if (!code) return {};
  return Text(1, static_cast<char>(*code));
}

// The lookup above has no entry for F12, so a caller has to ask this separately.
bool IsConsolePictureKey(const ConsoleKeyEvent& event) {
  return event.key_down && event.virtual_key == kVkF12;
}

}  // namespace slau
