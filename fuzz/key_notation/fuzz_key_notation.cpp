// Any bytes as key notation: parsing never fails other than with a reason, and every key text
// it gives is written back by FormatKeyNotation as notation that parses to the same key. The
// same bytes read as a sequence of key texts (0 and the next byte make an extended key) must
// survive writing and parsing as well.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "console/key_notation.h"
#include "fuzz/fuzz_check.h"

namespace {

using slau::Text;

// The notation of the keys one after the other parses back to exactly those keys.
void CheckRoundTrip(const std::vector<Text>& keys) {
  std::string notation;
  for (const Text& key : keys) {
    const std::string one = slau::FormatKeyNotation(key);
    std::string error;
    const auto parsed = slau::ParseKeyNotation(one, error);
    FUZZ_CHECK(parsed.has_value());
    FUZZ_CHECK(parsed->size() == 1 && (*parsed)[0] == key);
    notation += one;
  }
  std::string error;
  const auto parsed = slau::ParseKeyNotation(notation, error);
  FUZZ_CHECK(parsed.has_value());
  FUZZ_CHECK(*parsed == keys);
}

std::vector<Text> KeyTextsOf(std::string_view bytes) {
  std::vector<Text> keys;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] == '\0' && i + 1 < bytes.size()) {
      keys.push_back(Text{'\0', bytes[i + 1]});
      ++i;
    } else {
      keys.push_back(Text(1, bytes[i]));
    }
  }
  return keys;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  std::string error;
  const auto keys = slau::ParseKeyNotation(bytes, error);
  if (keys) {
    for (const Text& key : *keys) {
      FUZZ_CHECK(key.size() == 1 || (key.size() == 2 && key[0] == '\0'));
    }
    CheckRoundTrip(*keys);
  } else {
    FUZZ_CHECK(!error.empty());
  }
  CheckRoundTrip(KeyTextsOf(bytes));
  return 0;
}
