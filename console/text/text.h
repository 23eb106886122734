#pragma once
// Texts are byte strings of code page 866; these are the small operations every screen uses.

#include <string>
#include <string_view>

namespace slau {

using Text = std::string;

Text Blanks(long count);
// One-character text of a code 0..255; a larger code (or a negative one) is an illegal call.
Text CharText(long code);
// Characters from the 1-based start, at most count of them; empty when start is past the end.
Text MidText(std::string_view text, long start, long count);
// Byte-by-byte comparison as unsigned codes; a proper prefix is the smaller: <0, 0, >0.
int CompareTexts(std::string_view a, std::string_view b);

}  // namespace slau
