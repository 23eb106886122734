#pragma once
// The key notation of scripted and recorded sessions: UTF-8 characters stand for the keys that
// deliver them, {Name} for named keys, {xHH} for a one-character key text, {sHH} for an extended
// key (code 0, then scan code HH). Line feeds and carriage returns are skipped.

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "console/text/text.h"

namespace slau {

// Why a notation was refused; the words for the user are chosen where it is shown.
struct KeyNotationError {
  enum class Kind { kUnclosedBrace, kStrayBrace, kUnknownKey, kMalformedUtf8, kNoCodePage866Code };
  Kind kind = Kind::kMalformedUtf8;
  std::size_t offset = 0;   // of the byte where the fault starts, from the start of the notation
  std::string name;         // kUnknownKey: the bytes between the braces, as they were written
  char32_t code_point = 0;  // kNoCodePage866Code
};

// Reads a notation piece by piece, so that a long one is never held whole: a key split between
// two pieces is put together, and each key goes to the sink as soon as it is complete.
class KeyNotationReader {
 public:
  using Sink = std::function<void(const Text& key)>;
  // A name between braces is never longer than this; a '{' without its '}' within as many bytes
  // is unclosed.
  static constexpr std::size_t kLongestBraced = 32;

  explicit KeyNotationReader(Sink sink) : sink_(std::move(sink)) {}

  // Takes the next piece; nullopt while the notation is good so far.
  std::optional<KeyNotationError> Feed(std::string_view piece);
  // The notation has ended: a key left incomplete is an error.
  std::optional<KeyNotationError> Finish();

 private:
  std::optional<KeyNotationError> Read(std::string_view data, bool last);

  Sink sink_;
  std::string pending_;     // the start of a key the last piece cut short (a few bytes)
  std::size_t offset_ = 0;  // of the first byte not yet taken (the first of pending_)
};

// The key texts of a whole notation, or nullopt (and why, when error is given).
std::optional<std::vector<Text>> ParseKeyNotation(std::string_view notation,
                                                  KeyNotationError* error = nullptr);

// The notation of one key text, such that parsing it gives the key text back.
std::string FormatKeyNotation(std::string_view key);

}  // namespace slau
