#pragma once
// UTF-8 and UTF-16, the program's texts and the wide texts of Windows' file names and command
// line. A lone surrogate of a file name survives the way there and back (as the three bytes it
// would have as a code point); a malformed byte of UTF-8 becomes U+FFFD.

#include <string>
#include <string_view>

namespace slau {

std::u16string Utf16FromUtf8(std::string_view utf8);
std::string Utf8FromUtf16(std::u16string_view utf16);

}  // namespace slau
