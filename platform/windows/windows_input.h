#pragma once
// What the key events of the Windows console mean to the program. A key is read by its
// virtual-key code and character (windows_keys.h); the console's replies to the program's
// questions (the device attributes, the cell size) arrive as typed characters, ESC first, all at
// once: an ESC followed in the same read by a sequence's second character starts a sequence,
// which the terminal's input decoder reads whole, so that no character of a reply becomes a key
// (a console that passes the cursor keys on as sequences gives them as keys too). Pure, with the
// time passed in, so that it is tested without a console.

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/terminal/sequences/terminal_input_decoder.h"
#include "platform/windows/windows_keys.h"

namespace slau {

struct ConsoleKeyRecord {
  ConsoleKeyEvent event;
  int repeat_count = 1;  // a held key: the record's wRepeatCount
};

class ConsoleInputDecoder {
 public:
  // Appends the keys (F12 as kPictureKey) and replies of the records read at once.
  void Take(const std::vector<ConsoleKeyRecord>& records, std::int64_t now_ms,
            std::vector<TerminalInput>& out);
  // When a sequence that has not ended must be settled (Expire); nullopt when none is open.
  std::optional<std::int64_t> Deadline() const;
  void Expire(std::int64_t now_ms, std::vector<TerminalInput>& out);

 private:
  void FeedSequence(char16_t character, std::int64_t now_ms, std::vector<TerminalInput>& out);

  TerminalInputDecoder sequence_;
  bool in_sequence_ = false;
};

}  // namespace slau
