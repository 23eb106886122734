#pragma once
// Key texts: the one character of a key that delivers one (Enter 13, Esc 27), or code 0 followed
// by the PC scan code for the keys that deliver none (the cursor keys, End, F1 ...). Every
// realisation builds its key texts from the scan codes here.

#include <cstdint>
#include <string_view>

#include "console/text/text.h"

namespace slau {

namespace scan_code {
inline constexpr std::uint8_t kCtrlSpace = 0x03;  // Ctrl+Space and Ctrl+@
inline constexpr std::uint8_t kF1 = 0x3B;         // F1..F10 are 3Bh..44h
inline constexpr std::uint8_t kF10 = 0x44;
inline constexpr std::uint8_t kHome = 0x47;
inline constexpr std::uint8_t kUp = 0x48;
inline constexpr std::uint8_t kPgUp = 0x49;
inline constexpr std::uint8_t kLeft = 0x4B;
inline constexpr std::uint8_t kRight = 0x4D;
inline constexpr std::uint8_t kEnd = 0x4F;
inline constexpr std::uint8_t kDown = 0x50;
inline constexpr std::uint8_t kPgDn = 0x51;
inline constexpr std::uint8_t kIns = 0x52;
inline constexpr std::uint8_t kDel = 0x53;
inline constexpr std::uint8_t kF12 = 0x86;

// The scan code of function key n, 1..10.
constexpr std::uint8_t FunctionKey(int n) {
  return static_cast<std::uint8_t>(kF1 + (n - 1));
}
}  // namespace scan_code

// The codes of the one-character keys that have names.
inline constexpr char kEnterCode = '\x0D';
inline constexpr char kEscCode = '\x1B';
inline constexpr char kBackspaceCode = '\x08';
inline constexpr char kTabCode = '\x09';

// The key text of a key without a character: code 0, then its scan code.
inline Text ExtendedKey(std::uint8_t scan) {
  return Text{'\0', static_cast<char>(scan)};
}
inline bool IsExtendedKey(std::string_view key) {
  return key.size() == 2 && key[0] == '\0';
}

namespace detail {
template <std::uint8_t kScan>
inline constexpr char kExtendedKeyBytes[2] = {'\0', static_cast<char>(kScan)};
}  // namespace detail

// The same key text as a constant, for tables: kExtendedKeyText<scan_code::kUp>.
template <std::uint8_t kScan>
inline constexpr std::string_view kExtendedKeyText{detail::kExtendedKeyBytes<kScan>, 2};

// The key texts the screens test.
inline constexpr std::string_view kEnterKey{&kEnterCode, 1};
inline constexpr std::string_view kEscKey{&kEscCode, 1};
inline constexpr std::string_view kUpKey = kExtendedKeyText<scan_code::kUp>;
inline constexpr std::string_view kDownKey = kExtendedKeyText<scan_code::kDown>;
inline constexpr std::string_view kLeftKey = kExtendedKeyText<scan_code::kLeft>;
inline constexpr std::string_view kRightKey = kExtendedKeyText<scan_code::kRight>;
inline constexpr std::string_view kEndKey = kExtendedKeyText<scan_code::kEnd>;

}  // namespace slau
