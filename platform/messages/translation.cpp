/*
 * Fills message patterns with arguments, and decodes messages from the locale's character set into
 * characters or UTF-8. Both Format overloads go through one template; Utf8OfMessage re-encodes
 * what CharactersOfMessage decodes. The decoding follows the C library's current LC_CTYPE, so the
 * locale has to be set before it.
 */
#include "platform/messages/translation.h"

#include <cwchar>

#include "console/text/cp866.h"

namespace slau {
namespace {

template <class Char>
std::basic_string<Char> FormatWith(std::basic_string_view<Char> pattern,
                                   std::initializer_list<std::basic_string_view<Char>> arguments) {
  std::basic_string<Char> out;
  std::size_t next_argument = 0;
  // An index past the arguments adds nothing: the directive vanishes from the output.
  const auto argument = [&](std::size_t index) {
    if (index < arguments.size()) out.append(arguments.begin()[index]);
  };
  for (std::size_t pos = 0; pos < pattern.size(); ++pos) {
    if (pattern[pos] != Char('%') || pos + 1 == pattern.size()) {
      out += pattern[pos];
      continue;
    }
    const Char next = pattern[pos + 1];
    if (next == Char('%')) {
      out += next;
      ++pos;
    } else if (next == Char('s')) {
      argument(next_argument++);
      ++pos;
    } else if (next >= Char('1') && next <= Char('9') && pos + 3 < pattern.size() &&
               pattern[pos + 2] == Char('$') && pattern[pos + 3] == Char('s')) {
      // A numbered argument leaves next_argument alone: "%2$s %s" with a and b gives "b a".
      argument(static_cast<std::size_t>(next - Char('1')));
      pos += 3;
    } else {
      out += pattern[pos];
    }
  }
  return out;
}

}  // namespace

std::string Format(std::string_view pattern, std::initializer_list<std::string_view> arguments) {
  return FormatWith(pattern, arguments);
}

std::u32string Format(std::u32string_view pattern,
                      std::initializer_list<std::u32string_view> arguments) {
  return FormatWith(pattern, arguments);
}

std::u32string CharactersOfMessage(std::string_view message) {
  std::u32string characters;
  std::mbstate_t state{};
  for (std::size_t pos = 0; pos < message.size();) {
    wchar_t character = 0;
    const std::size_t length =
        std::mbrtowc(&character, message.data() + pos, message.size() - pos, &state);
    // mbrtowc tells of an invalid or cut-off sequence by (size_t)-1 or -2, both larger than what
    // is left. 0 means a null character, which would leave pos where it is.
    if (length == 0 || length > message.size() - pos) {
      // Not a character of the locale's set: one replacement for the byte, then on.
      characters += U'\uFFFD';
      // After an error the conversion state is unspecified, so the next byte starts from a fresh
      // one.
      state = {};
      ++pos;
      continue;
    }
    characters += static_cast<char32_t>(character);
    pos += length;
  }
  return characters;
}

std::string Utf8OfMessage(std::string_view message) {
  std::string utf8;
  for (const char32_t character : CharactersOfMessage(message)) AppendUtf8(utf8, character);
  return utf8;
}

}  // namespace slau
