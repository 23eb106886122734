// Any bytes as key notation: parsing never fails other than with a reason at an offset within
// the bytes, reading them in pieces changes nothing, and every key text it gives is written
// back by FormatKeyNotation as notation that parses to the same key. The
// same bytes read as a sequence of key texts (0 and the next byte make an extended key) must
// survive writing and parsing as well.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "console/text/key_notation.h"
#include "fuzz/fuzz_check.h"

namespace {

using slau::Text;

// The notation of the keys one after the other parses back to exactly those keys.
void CheckRoundTrip(const std::vector<Text>& keys) {
  std::string notation;
  for (const Text& key : keys) {
    const std::string one = slau::FormatKeyNotation(key);
    const auto parsed = slau::ParseKeyNotation(one);
    FUZZ_CHECK(parsed.has_value());
    FUZZ_CHECK(parsed->size() == 1 && (*parsed)[0] == key);
    notation += one;
  }
  const auto parsed = slau::ParseKeyNotation(notation);
  FUZZ_CHECK(parsed.has_value());
  FUZZ_CHECK(*parsed == keys);
}

// Read in two pieces, cut anywhere, the notation gives the same keys, or the same error at the
// same offset.
void CheckReadInPieces(std::string_view bytes, const std::optional<std::vector<Text>>& whole,
                       const slau::KeyNotationError& whole_error) {
  const std::size_t cut = bytes.empty() ? 0 : static_cast<unsigned char>(bytes[0]) % bytes.size();
  std::vector<Text> keys;
  slau::KeyNotationReader reader([&](const Text& key) { keys.push_back(key); });
  auto error = reader.Feed(bytes.substr(0, cut));
  if (!error) error = reader.Feed(bytes.substr(cut));
  if (!error) error = reader.Finish();
  FUZZ_CHECK(error.has_value() == !whole.has_value());
  if (error) {
    FUZZ_CHECK(error->kind == whole_error.kind && error->offset == whole_error.offset);
  } else {
    FUZZ_CHECK(keys == *whole);
  }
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
  slau::KeyNotationError error;
  const auto keys = slau::ParseKeyNotation(bytes, &error);
  if (keys) {
    for (const Text& key : *keys) {
      FUZZ_CHECK(key.size() == 1 || (key.size() == 2 && key[0] == '\0'));
    }
    CheckRoundTrip(*keys);
  } else {
    FUZZ_CHECK(error.offset < bytes.size());
  }
  CheckReadInPieces(bytes, keys, error);
  CheckRoundTrip(KeyTextsOf(bytes));
  return 0;
}
