#pragma once
// The command line's messages in the user's language, through the C library's gettext, in the
// character set of the user's locale. Only the messages: the program's screens, its numbers and
// its files are the same in every locale.

#include <initializer_list>
#include <string>
#include <string_view>

namespace slau {

// Takes the language of the messages (LC_ALL, LC_MESSAGES, LANG, LANGUAGE) and the character
// set (LC_CTYPE) from the environment, with the catalogues in locale_directory (none: every
// message stays as written).
void SetUpTranslation(const std::string& locale_directory);

// The message in the user's language; the text as given where it has no translation.
const char* Translated(const char* message);
// The form of the message for count: one or many in English, as many as the language has.
const char* TranslatedCount(const char* one, const char* many, unsigned long count);

// The pattern with its %s replaced by the arguments in order, %N$s by argument N, %% by %.
// Nothing else in the pattern is taken for a directive.
std::string Format(std::string_view pattern, std::initializer_list<std::string_view> arguments);
std::u32string Format(std::u32string_view pattern,
                      std::initializer_list<std::u32string_view> arguments);

// A message in the locale's character set as characters, and as UTF-8 (for SDL's window title).
std::u32string CharactersOfMessage(std::string_view message);
std::string Utf8OfMessage(std::string_view message);

}  // namespace slau
