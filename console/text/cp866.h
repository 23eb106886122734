#pragma once
// Code page 866: the table of its 256 glyphs and the compile-time conversion of UTF-8 literals.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace slau {

// The Unicode code point of the glyph that a PC shows for each code page 866 byte.
// Codes 1..31 and 127 are the PC's picture glyphs; code 0 shows as a blank.
// clang-format off
inline constexpr std::array<char32_t, 256> kCp866Glyphs = {
    U' ',    U'\u263A', U'\u263B', U'\u2665', U'\u2666', U'\u2663', U'\u2660', U'\u2022',
    U'\u25D8', U'\u25CB', U'\u25D9', U'\u2642', U'\u2640', U'\u266A', U'\u266B', U'\u263C',
    U'\u25BA', U'\u25C4', U'\u2195', U'\u203C', U'\u00B6', U'\u00A7', U'\u25AC', U'\u21A8',
    U'\u2191', U'\u2193', U'\u2192', U'\u2190', U'\u221F', U'\u2194', U'\u25B2', U'\u25BC',
    U' ', U'!', U'"', U'#', U'$', U'%', U'&', U'\'', U'(', U')', U'*', U'+', U',', U'-', U'.', U'/',
    U'0', U'1', U'2', U'3', U'4', U'5', U'6', U'7', U'8', U'9', U':', U';', U'<', U'=', U'>', U'?',
    U'@', U'A', U'B', U'C', U'D', U'E', U'F', U'G', U'H', U'I', U'J', U'K', U'L', U'M', U'N', U'O',
    U'P', U'Q', U'R', U'S', U'T', U'U', U'V', U'W', U'X', U'Y', U'Z', U'[', U'\\', U']', U'^', U'_',
    U'`', U'a', U'b', U'c', U'd', U'e', U'f', U'g', U'h', U'i', U'j', U'k', U'l', U'm', U'n', U'o',
    U'p', U'q', U'r', U's', U't', U'u', U'v', U'w', U'x', U'y', U'z', U'{', U'|', U'}', U'~',
    U'\u2302',
    // 80h..AFh: А..Я, а..п
    U'А', U'Б', U'В', U'Г', U'Д', U'Е', U'Ж', U'З', U'И', U'Й', U'К', U'Л', U'М', U'Н', U'О', U'П',
    U'Р', U'С', U'Т', U'У', U'Ф', U'Х', U'Ц', U'Ч', U'Ш', U'Щ', U'Ъ', U'Ы', U'Ь', U'Э', U'Ю', U'Я',
    U'а', U'б', U'в', U'г', U'д', U'е', U'ж', U'з', U'и', U'й', U'к', U'л', U'м', U'н', U'о', U'п',
    // B0h..DFh: shades, box drawing and blocks
    U'\u2591', U'\u2592', U'\u2593', U'\u2502', U'\u2524', U'\u2561', U'\u2562', U'\u2556',
    U'\u2555', U'\u2563', U'\u2551', U'\u2557', U'\u255D', U'\u255C', U'\u255B', U'\u2510',
    U'\u2514', U'\u2534', U'\u252C', U'\u251C', U'\u2500', U'\u253C', U'\u255E', U'\u255F',
    U'\u255A', U'\u2554', U'\u2569', U'\u2566', U'\u2560', U'\u2550', U'\u256C', U'\u2567',
    U'\u2568', U'\u2564', U'\u2565', U'\u2559', U'\u2558', U'\u2552', U'\u2553', U'\u256B',
    U'\u256A', U'\u2518', U'\u250C', U'\u2588', U'\u2584', U'\u258C', U'\u2590', U'\u2580',
    // E0h..EFh: р..я
    U'р', U'с', U'т', U'у', U'ф', U'х', U'ц', U'ч', U'ш', U'щ', U'ъ', U'ы', U'ь', U'э', U'ю', U'я',
    // F0h..FFh
    U'Ё', U'ё', U'Є', U'є', U'Ї', U'ї', U'Ў', U'ў', U'\u00B0', U'\u2219', U'\u00B7', U'\u221A',
    U'\u2116', U'\u00A4', U'\u25A0', U'\u00A0'};
// clang-format on

// The code page 866 byte for a Unicode code point. Code points below 80h stand for themselves
// (control codes included); the PC picture glyphs of codes 1..31 and 127 map back to those codes.
constexpr std::optional<std::uint8_t> Cp866FromUnicode(char32_t code_point) {
  if (code_point < 0x80) return static_cast<std::uint8_t>(code_point);
  for (std::size_t code = 1; code < kCp866Glyphs.size(); ++code) {
    if ((code < 0x20 || code >= 0x7F) && kCp866Glyphs[code] == code_point) {
      return static_cast<std::uint8_t>(code);
    }
  }
  return std::nullopt;
}

// Decodes one UTF-8 sequence at text[pos] and advances pos past it. Only the shortest form of a
// code point up to U+10FFFF is accepted: an overlong form, a surrogate, a stray continuation
// byte, a lead byte that cannot start a sequence or a sequence cut short gives nullopt, with pos
// left where it was.
constexpr std::optional<char32_t> DecodeUtf8(std::string_view text, std::size_t& pos) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(pos);
  if (lead < 0x80) {
    ++pos;
    return lead;
  }
  int extra = 0;
  char32_t value = 0;
  // The second byte's range is narrower after some lead bytes: that is what rules out the
  // overlong forms (E0, F0), the surrogates (ED) and what lies above U+10FFFF (F4).
  unsigned char second_low = 0x80, second_high = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    extra = 1, value = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    extra = 2, value = lead & 0x0F;
    if (lead == 0xE0) second_low = 0xA0;
    if (lead == 0xED) second_high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    extra = 3, value = lead & 0x07;
    if (lead == 0xF0) second_low = 0x90;
    if (lead == 0xF4) second_high = 0x8F;
  } else {
    return std::nullopt;  // 80..C1 and F5..FF never start a sequence
  }
  if (text.size() - pos <= static_cast<std::size_t>(extra)) return std::nullopt;
  for (int i = 1; i <= extra; ++i) {
    const unsigned char next = byte(pos + i);
    const unsigned char low = i == 1 ? second_low : 0x80;
    const unsigned char high = i == 1 ? second_high : 0xBF;
    if (next < low || next > high) return std::nullopt;
    value = (value << 6) | (next & 0x3F);
  }
  pos += extra + 1;
  return value;
}

// Converts UTF-8 text to code page 866; nullopt when a character has no code page 866 code.
std::optional<std::string> Cp866FromUtf8(std::string_view utf8);

// Converts code page 866 text to UTF-8 through the glyph table.
std::string Utf8FromCp866(std::string_view cp866);
// Appends the UTF-8 form of the code point.
void AppendUtf8(std::string& out, char32_t code_point);

namespace detail {

template <std::size_t N>
struct Utf8Literal {
  char bytes[N]{};
  consteval Utf8Literal(const char (&text)[N]) {
    for (std::size_t i = 0; i < N; ++i) bytes[i] = text[i];
  }
  consteval std::string_view view() const { return {bytes, N - 1}; }
};

template <Utf8Literal S>
consteval std::size_t Cp866Length() {
  std::size_t count = 0;
  for (std::size_t pos = 0; pos < S.view().size(); ++count) {
    if (!DecodeUtf8(S.view(), pos)) throw "malformed UTF-8 in a code page 866 literal";
  }
  return count;
}

template <Utf8Literal S>
struct Cp866Literal {
  static constexpr std::size_t kLength = Cp866Length<S>();
  static constexpr std::array<char, kLength + 1> kBytes = [] {
    std::array<char, kLength + 1> out{};
    std::size_t pos = 0;
    for (std::size_t i = 0; i < kLength; ++i) {
      const auto code = Cp866FromUnicode(*DecodeUtf8(S.view(), pos));
      if (!code) throw "character without a code page 866 code";
      out[i] = static_cast<char>(*code);
    }
    return out;
  }();
};

}  // namespace detail

// "Текст"_cp is the code page 866 form of a UTF-8 literal, converted by the compiler.
template <detail::Utf8Literal S>
constexpr std::string_view operator""_cp() {
  return {detail::Cp866Literal<S>::kBytes.data(), detail::Cp866Literal<S>::kLength};
}

}  // namespace slau
