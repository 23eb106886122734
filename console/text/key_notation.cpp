#include "console/text/key_notation.h"

#include <array>
#include <cstdio>

#include "console/text/cp866.h"
#include "console/text/keys.h"

namespace slau {
namespace {

struct NamedKey {
  std::string_view name;
  bool extended;  // code 0 then the scan code below, or the one-character text of the code
  unsigned char code;
};

constexpr std::array<NamedKey, 24> kNamedKeys = {{
    {"Enter", false, kEnterCode},
    {"Esc", false, kEscCode},
    {"Backspace", false, kBackspaceCode},
    {"Tab", false, kTabCode},
    {"Up", true, scan_code::kUp},
    {"Down", true, scan_code::kDown},
    {"Left", true, scan_code::kLeft},
    {"Right", true, scan_code::kRight},
    {"End", true, scan_code::kEnd},
    {"Home", true, scan_code::kHome},
    {"PgUp", true, scan_code::kPgUp},
    {"PgDn", true, scan_code::kPgDn},
    {"Ins", true, scan_code::kIns},
    {"Del", true, scan_code::kDel},
    {"F1", true, scan_code::FunctionKey(1)},
    {"F2", true, scan_code::FunctionKey(2)},
    {"F3", true, scan_code::FunctionKey(3)},
    {"F4", true, scan_code::FunctionKey(4)},
    {"F5", true, scan_code::FunctionKey(5)},
    {"F6", true, scan_code::FunctionKey(6)},
    {"F7", true, scan_code::FunctionKey(7)},
    {"F8", true, scan_code::FunctionKey(8)},
    {"F9", true, scan_code::FunctionKey(9)},
    {"F10", true, scan_code::kF10},
}};

std::optional<NamedKey> FindName(std::string_view name) {
  for (const NamedKey& key : kNamedKeys) {
    if (key.name == name) return key;
  }
  return std::nullopt;
}

// The named key with the code, extended or one-character.
std::optional<NamedKey> FindCode(bool extended, unsigned char code) {
  for (const NamedKey& key : kNamedKeys) {
    if (key.extended == extended && key.code == code) return key;
  }
  return std::nullopt;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

Text KeyOf(bool extended, unsigned char code) {
  return extended ? ExtendedKey(code) : Text(1, static_cast<char>(code));
}

std::optional<Text> ParseBraced(std::string_view inside) {
  if (const auto named = FindName(inside)) return KeyOf(named->extended, named->code);
  if (inside.size() == 3 && (inside[0] == 'x' || inside[0] == 's')) {
    const int high = HexDigit(inside[1]);
    const int low = HexDigit(inside[2]);
    if (high >= 0 && low >= 0) {
      return KeyOf(inside[0] == 's', static_cast<unsigned char>(high * 16 + low));
    }
  }
  return std::nullopt;
}

std::string Braced(std::string_view name) {
  std::string out(1, '{');
  out.append(name);
  out += '}';
  return out;
}

std::string Hex(char prefix, unsigned char code) {
  char buffer[8];
  std::snprintf(buffer, sizeof buffer, "{%c%02X}", prefix, code);
  return buffer;
}

// One key read from the start of rest: the key and the bytes it took; or, with neither a key
// nor an error, a key that rest ends inside of and the next piece may complete. The reader
// sets the error's offset.
struct KeyStep {
  std::optional<Text> key;
  std::size_t length = 0;
  std::optional<KeyNotationError> error;
};

KeyStep StepError(KeyNotationError::Kind kind) {
  KeyStep step;
  step.error.emplace();
  step.error->kind = kind;
  return step;
}

// A key in braces: rest starts with '{'.
KeyStep ReadBraced(std::string_view rest, bool last) {
  const std::string_view window = rest.substr(1, KeyNotationReader::kLongestBraced + 1);
  const std::size_t close = window.find('}');
  if (close == std::string_view::npos) {
    if (!last && window.size() <= KeyNotationReader::kLongestBraced) return {};
    return StepError(KeyNotationError::Kind::kUnclosedBrace);
  }
  const std::string_view inside = window.substr(0, close);
  const auto key = ParseBraced(inside);
  if (!key) {
    KeyStep step = StepError(KeyNotationError::Kind::kUnknownKey);
    step.error->name.assign(inside);
    return step;
  }
  return {*key, close + 2, std::nullopt};
}

// A character of UTF-8 that code page 866 has.
KeyStep ReadCharacter(std::string_view rest, bool last) {
  std::size_t next = 0;
  const auto code_point = DecodeUtf8(rest, next);
  if (!code_point) {
    // The longest sequence has four bytes: fewer at the end may be completed by the next piece.
    if (!last && rest.size() < 4) return {};
    return StepError(KeyNotationError::Kind::kMalformedUtf8);
  }
  const auto code = Cp866FromUnicode(*code_point);
  if (!code) {
    KeyStep step = StepError(KeyNotationError::Kind::kNoCodePage866Code);
    step.error->code_point = *code_point;
    return step;
  }
  return {KeyOf(false, *code), next, std::nullopt};
}

}  // namespace

std::optional<KeyNotationError> KeyNotationReader::Feed(std::string_view piece) {
  if (pending_.empty()) return Read(piece, false);
  std::string joined = std::move(pending_);
  pending_.clear();
  joined.append(piece);
  return Read(joined, false);
}

std::optional<KeyNotationError> KeyNotationReader::Finish() {
  std::string rest = std::move(pending_);
  pending_.clear();
  return Read(rest, true);
}

// Takes every complete key of data, which starts at offset_. Unless data is the last of the
// notation, a key that data ends inside of waits in pending_ for the next piece.
std::optional<KeyNotationError> KeyNotationReader::Read(std::string_view data, bool last) {
  std::size_t pos = 0;
  while (pos < data.size()) {
    const char c = data[pos];
    if (c == '\n' || c == '\r') {
      ++pos;
      continue;
    }
    KeyStep step = c == '}'   ? StepError(KeyNotationError::Kind::kStrayBrace)
                   : c == '{' ? ReadBraced(data.substr(pos), last)
                              : ReadCharacter(data.substr(pos), last);
    if (step.error) {
      step.error->offset = offset_ + pos;
      return step.error;
    }
    if (!step.key) {
      pending_.assign(data.substr(pos));
      offset_ += pos;
      return std::nullopt;
    }
    sink_(*step.key);
    pos += step.length;
  }
  offset_ += pos;
  return std::nullopt;
}

std::optional<std::vector<Text>> ParseKeyNotation(std::string_view notation,
                                                  KeyNotationError* error) {
  std::vector<Text> keys;
  KeyNotationReader reader([&](const Text& key) { keys.push_back(key); });
  auto failure = reader.Feed(notation);
  if (!failure) failure = reader.Finish();
  if (failure) {
    if (error) *error = std::move(*failure);
    return std::nullopt;
  }
  return keys;
}

std::string FormatKeyNotation(std::string_view key) {
  if (IsExtendedKey(key)) {
    const auto scan = static_cast<unsigned char>(key[1]);
    if (const auto named = FindCode(true, scan)) return Braced(named->name);
    return Hex('s', scan);
  }
  std::string out;
  for (const char c : key) {
    const auto code = static_cast<unsigned char>(c);
    if (const auto named = FindCode(false, code)) {
      out += Braced(named->name);
    } else if (code < 0x20 || code == 0x7F || code == '{' || code == '}') {
      out += Hex('x', code);
    } else {
      AppendUtf8(out, kCp866Glyphs[code]);
    }
  }
  return out;
}

}  // namespace slau
