/*
 * Converts text between UTF-8 and UTF-16, one code point at a time and with no error result.
 * Towards UTF-16, each step decodes one sequence and moves on by the length the decoder reports,
 * splitting code points above U+FFFF into surrogate pairs. Towards UTF-8, pairs are joined first
 * and then encoded in one to four bytes. The functions share no state.
 */
#include "platform/files/windows/utf16.h"

namespace slau {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool IsContinuation(unsigned char byte) {
  return (byte & 0xC0) == 0x80;
}

// The code point that starts at pos, and how many bytes it takes; a malformed sequence is one
// byte of U+FFFD. Surrogates are taken as they come, so that a lone one goes back unchanged.
char32_t DecodeAt(std::string_view utf8, std::size_t pos, std::size_t& length) {
  const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(utf8[pos + at]); };
  const unsigned char lead = byte(0);
  // Set before any early return, so a malformed lead uses up one byte and the caller's loop still
  // advances.
  length = 1;
  if (lead < 0x80) return lead;
  std::size_t count = 0;
  char32_t code_point = 0;
  char32_t least = 0;
  if ((lead & 0xE0) == 0xC0) {
    count = 1, code_point = lead & 0x1F, least = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    count = 2, code_point = lead & 0x0F, least = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    count = 3, code_point = lead & 0x07, least = 0x10000;
  } else {
    return kReplacement;
  }
  // The last continuation byte sits at pos + count, so a sequence cut off by the end of the text
  // is refused before it is read.
  if (pos + count >= utf8.size()) return kReplacement;
  for (std::size_t at = 1; at <= count; ++at) {
    if (!IsContinuation(byte(at))) return kReplacement;
    code_point = code_point << 6 | (byte(at) & 0x3F);
  }
  // Refuses overlong forms and values past Unicode's end: C0 80 decodes to 0, below the 0x80 that
  // two bytes must reach.
  if (code_point < least || code_point > 0x10FFFF) return kReplacement;
  length = count + 1;
  return code_point;
}

void AppendUtf8Of(std::string& out, char32_t code_point) {
  if (code_point < 0x80) {
    out += static_cast<char>(code_point);
  } else if (code_point < 0x800) {
    out += static_cast<char>(0xC0 | code_point >> 6);
    out += static_cast<char>(0x80 | (code_point & 0x3F));
  } else if (code_point < 0x10000) {
    out += static_cast<char>(0xE0 | code_point >> 12);
    out += static_cast<char>(0x80 | (code_point >> 6 & 0x3F));
    out += static_cast<char>(0x80 | (code_point & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | code_point >> 18);
    out += static_cast<char>(0x80 | (code_point >> 12 & 0x3F));
    out += static_cast<char>(0x80 | (code_point >> 6 & 0x3F));
    out += static_cast<char>(0x80 | (code_point & 0x3F));
  }
}

bool IsHighSurrogate(char32_t unit) {
  return unit >= 0xD800 && unit < 0xDC00;
}

bool IsLowSurrogate(char32_t unit) {
  return unit >= 0xDC00 && unit < 0xE000;
}

}  // namespace

std::u16string Utf16FromUtf8(std::string_view utf8) {
  std::u16string utf16;
  // Enough for any input: one to three bytes give one unit, four give two.
  utf16.reserve(utf8.size());
  for (std::size_t pos = 0; pos < utf8.size();) {
    std::size_t length = 1;
    const char32_t code_point = DecodeAt(utf8, pos, length);
    pos += length;
    if (code_point < 0x10000) {
      utf16 += static_cast<char16_t>(code_point);
    } else {
      // U+1F600 leaves 0xF600 after the subtraction: the top bits 0x3D give D83D, the low ten bits
      // 0x200 give DE00.
      utf16 += static_cast<char16_t>(0xD800 + ((code_point - 0x10000) >> 10));
      utf16 += static_cast<char16_t>(0xDC00 + ((code_point - 0x10000) & 0x3FF));
    }
  }
  return utf16;
}

std::string Utf8FromUtf16(std::u16string_view utf16) {
  std::string utf8;
  utf8.reserve(utf16.size());
  for (std::size_t pos = 0; pos < utf16.size(); ++pos) {
    char32_t unit = utf16[pos];
    if (IsHighSurrogate(unit) && pos + 1 < utf16.size() && IsLowSurrogate(utf16[pos + 1])) {
      unit = 0x10000 + ((unit - 0xD800) << 10) + (utf16[pos + 1] - 0xDC00);
      // Steps over the low half, already merged into unit.
      ++pos;
    }
    AppendUtf8Of(utf8, unit);
  }
  return utf8;
}

}  // namespace slau
