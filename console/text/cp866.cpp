/*
 * Converts run-time text between UTF-8 and code page 866 with the header's decoder and glyph
 * table. Control codes come out of Utf8FromCp866 as picture glyphs, not as control characters.
 */
#include "console/text/cp866.h"

namespace slau {

void AppendUtf8(std::string& out, char32_t code_point) {
  if (code_point < 0x80) {
    out += static_cast<char>(code_point);
  } else if (code_point < 0x800) {
    // Two-byte example: U+0416 gives D0h, 96h.
    out += static_cast<char>(0xC0 | (code_point >> 6));
    out += static_cast<char>(0x80 | (code_point & 0x3F));
  } else if (code_point < 0x10000) {
    out += static_cast<char>(0xE0 | (code_point >> 12));
    out += static_cast<char>(0x80 | ((code_point >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code_point & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (code_point >> 18));
    out += static_cast<char>(0x80 | ((code_point >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((code_point >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code_point & 0x3F));
  }
}

std::optional<std::string> Cp866FromUtf8(std::string_view utf8) {
  std::string out;
  for (std::size_t pos = 0; pos < utf8.size();) {
    const auto code_point = DecodeUtf8(utf8, pos);
    // One malformed sequence or unmapped character rejects the whole text; no partial result is
    // returned.
    if (!code_point) return std::nullopt;
    const auto code = Cp866FromUnicode(*code_point);
    if (!code) return std::nullopt;
    out += static_cast<char>(*code);
  }
  return out;
}

std::string Utf8FromCp866(std::string_view cp866) {
  std::string out;
  // The unsigned cast keeps bytes from 80h up from becoming negative indices where char is signed.
  for (const char c : cp866) AppendUtf8(out, kCp866Glyphs[static_cast<unsigned char>(c)]);
  return out;
}

}  // namespace slau
