#pragma once
// What the bytes a terminal sends mean to the program: key texts, the replies to the program's
// own questions, and everything else, which is dropped. Nothing a terminal sends is trusted: a
// complete escape sequence the program does not use is discarded whole whatever its length, a
// sequence or character cut short costs at most its own bytes, and no byte of a reply or report
// ever becomes a key. Pure, with the time passed in, so that it is tested without a terminal.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "console/text/keys.h"
#include "console/text/text.h"

namespace slau {

// How the terminal encodes characters: UTF-8, or one byte each, with the character of each byte
// 80h..FFh (0 where a byte is no character). Bytes below 80h are ASCII in both.
struct InputCharset {
  bool utf8 = true;
  std::array<char32_t, 128> upper_half{};
};

// F12, which no screen uses: the terminal takes a picture of the screen with it, and the program
// never sees it. Its key text is the PC's, code 0 then scan code 86h.
inline constexpr std::string_view kPictureKey = kExtendedKeyText<scan_code::kF12>;

struct TerminalInput {
  enum class Kind { kKey, kReply };
  Kind kind = Kind::kKey;
  // kKey: the key text. kReply: the whole sequence of a device attributes report (CSI ? ... c),
  // a window report (CSI ... t) or an application program command (ESC _ ... ESC \).
  std::string text;
  bool operator==(const TerminalInput&) const = default;
};

// When a sequence ends: a control sequence at its final byte; a string (OSC, DCS, APC, PM, SOS)
// only at its terminator (ST, or BEL), at CAN or SUB, or when the input falls quiet for
// kSequenceTimeoutMs, the time that also tells a lone Esc from the start of a sequence. An Esc
// inside a string is part of it, so nothing in a string ever becomes a key, and a string that
// never ends costs only the bytes that came before the quiet. Bracketed paste needs no state of
// its own: its markers are discarded like any unused sequence and the pasted text is typed as
// keys, so a paste whose end marker never comes has nothing left to wait for.
class TerminalInputDecoder {
 public:
  // How long the rest of a sequence may take to arrive: an Esc followed by nothing for this long
  // is the Esc key; anything else left unfinished is dropped.
  static constexpr std::int64_t kSequenceTimeoutMs = 50;

  explicit TerminalInputDecoder(const InputCharset& charset = {}) : charset_(charset) {}

  // Decodes bytes that arrived at now_ms, after settling what an earlier call left unfinished
  // if its time is up, and appends what they mean.
  void Feed(std::string_view bytes, std::int64_t now_ms, std::vector<TerminalInput>& out);
  // When the unfinished part must be settled (Expire); nullopt when nothing is pending.
  std::optional<std::int64_t> Deadline() const;
  // Settles the unfinished part if now_ms is at or past its deadline.
  void Expire(std::int64_t now_ms, std::vector<TerminalInput>& out);

 private:
  enum class State {
    kGround,
    kUtf8,           // inside a multi-byte character
    kEscape,         // after ESC
    kCsi,            // ESC [ parameters, intermediates
    kLinuxFunction,  // ESC [ [: the Linux console's F1..F5 follow with one letter
    kSs3,            // ESC O
    kString,         // OSC, DCS, APC, PM, SOS: up to ST, BEL, CAN, SUB or the quiet time
    kStringEscape,   // an ESC inside a string: ST if a backslash follows, else string bytes
    kMouse,          // ESC [ M: three bytes of a mouse report follow
  };

  using Finish = void (TerminalInputDecoder::*)(std::vector<TerminalInput>& out);

  // One function for each state; Byte passes the byte to the one of the current state.
  void Byte(unsigned char byte, std::vector<TerminalInput>& out);
  void Ground(unsigned char byte, std::vector<TerminalInput>& out);
  void AsciiByte(unsigned char byte, std::vector<TerminalInput>& out);
  void OneByteCharacter(unsigned char byte, std::vector<TerminalInput>& out);
  void Utf8Lead(unsigned char byte);
  void Utf8Byte(unsigned char byte, std::vector<TerminalInput>& out);
  void EscapeByte(unsigned char byte, std::vector<TerminalInput>& out);
  void CsiByte(unsigned char byte, std::vector<TerminalInput>& out);
  void LinuxFunctionByte(unsigned char byte, std::vector<TerminalInput>& out);
  // A byte of a CSI or SS3 sequence: kept, or its end (then finish), or a byte that cuts it.
  void SequenceByte(unsigned char byte, Finish finish, std::vector<TerminalInput>& out);
  void StringByte(unsigned char byte, std::vector<TerminalInput>& out);
  void StringEscapeByte(unsigned char byte, std::vector<TerminalInput>& out);
  void Character(char32_t code_point, std::vector<TerminalInput>& out);
  void Start(State state, std::string_view prefix);
  void StartString(bool kept);
  void FinishCsi(std::vector<TerminalInput>& out);
  void FinishSs3(std::vector<TerminalInput>& out);
  void FinishString(std::vector<TerminalInput>& out);
  void Keep(unsigned char byte);
  void Key(std::string_view key, std::vector<TerminalInput>& out);

  InputCharset charset_;
  State state_ = State::kGround;
  std::int64_t last_byte_ms_ = 0;
  // The sequence so far, kept while it may still be a key or a reply; too long to be either,
  // it is only skipped.
  std::string sequence_;
  bool overlong_ = false;
  bool keep_string_ = false;  // an application program command: it may be a reply
  char32_t utf8_value_ = 0;
  int utf8_left_ = 0;
  unsigned char utf8_low_ = 0x80, utf8_high_ = 0xBF;  // the next byte's allowed range
  int mouse_left_ = 0;
};

}  // namespace slau
