#include "platform/windows/windows_input.h"

#include <string>
#include <string_view>

#include "platform/windows/windows_output.h"

namespace slau {
namespace {

constexpr char16_t kEscape = 0x1B;

// The second characters of the sequences a console sends: CSI, SS3, OSC, DCS, APC.
bool StartsSequence(char16_t character) {
  return std::u16string_view(u"[O]P_").find(character) != std::u16string_view::npos;
}

// The records that type a character, as a sequence is made of; modifier presses between them
// (Shift for "?", Alt with the ESC) have none.
bool TypesCharacter(const ConsoleKeyRecord& record) {
  return record.event.key_down && record.event.character != 0;
}

}  // namespace

void ConsoleInputDecoder::FeedSequence(char16_t character, std::int64_t now_ms,
                                       std::vector<TerminalInput>& out) {
  sequence_.Feed(Utf8OfCharacter(character), now_ms, out);
  in_sequence_ = sequence_.Deadline().has_value();
}

void ConsoleInputDecoder::Take(const std::vector<ConsoleKeyRecord>& records, std::int64_t now_ms,
                               std::vector<TerminalInput>& out) {
  for (std::size_t i = 0; i < records.size(); ++i) {
    const ConsoleKeyEvent& event = records[i].event;
    if (!event.key_down) continue;
    if (in_sequence_) {
      if (TypesCharacter(records[i])) FeedSequence(event.character, now_ms, out);
      continue;
    }
    if (event.character == kEscape) {
      std::size_t next = i + 1;
      while (next < records.size() && !TypesCharacter(records[next])) ++next;
      if (next < records.size() && StartsSequence(records[next].event.character)) {
        FeedSequence(event.character, now_ms, out);
        continue;
      }
    }
    const Text key = IsConsolePictureKey(event) ? Text(kPictureKey) : KeyTextFromConsoleKey(event);
    if (key.empty()) continue;
    for (int count = 0; count < records[i].repeat_count; ++count) {
      out.push_back({TerminalInput::Kind::kKey, key});
    }
  }
}

std::optional<std::int64_t> ConsoleInputDecoder::Deadline() const {
  return in_sequence_ ? sequence_.Deadline() : std::nullopt;
}

void ConsoleInputDecoder::Expire(std::int64_t now_ms, std::vector<TerminalInput>& out) {
  if (!in_sequence_) return;
  sequence_.Expire(now_ms, out);
  in_sequence_ = sequence_.Deadline().has_value();
}

}  // namespace slau
