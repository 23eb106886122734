#include "platform/keys/text_input_keys.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/text/key_notation.h"

namespace slau {
namespace {

std::vector<Text> Keys(const std::string& notation) {
  const auto keys = ParseKeyNotation(notation);
  EXPECT_TRUE(keys) << notation;
  return keys ? *keys : std::vector<Text>{};
}

TEST(TextInputKeys, TextInputGivesOneKeyPerCharacterWithACodePage866Code) {
  const std::pair<const char*, const char*> cases[] = {
      {"a", "a"},
      {"Ж", "Ж"},
      {"ё№", "ё№"},
      {"7.-/", "7.-/"},
      // The euro sign and a CJK character have no code: dropped, the rest kept in order.
      {"a€Жb中", "aЖb"},
      {"{", "{x7B}"},
      {"", ""},
  };
  for (const auto& [utf8, notation] : cases) {
    EXPECT_EQ(KeyTextsFromTextInput(utf8), Keys(notation)) << utf8;
  }
  // A truncated sequence at the end carries no character; neither does anything malformed, such
  // as the overlong forms of "/" and NUL or a surrogate, which a lax decoder would take.
  for (const char* malformed : {"a\xD0", "a\xE0\x80\xAF", "a\xC0\x80", "a\xED\xA0\x80"}) {
    EXPECT_EQ(KeyTextsFromTextInput(malformed), Keys("a")) << ::testing::PrintToString(malformed);
  }
}

}  // namespace
}  // namespace slau
