#include "platform/terminal/sequences/terminal_input_decoder.h"

#include <charconv>

#include "console/text/cp866.h"
#include "console/text/keys.h"

namespace slau {
namespace {

constexpr unsigned char kEsc = 0x1B;
// A key or reply sequence is never longer; a longer one is skipped to its end.
constexpr std::size_t kLongestKept = 96;

enum class Form { kCsiLetter, kCsiTilde, kSs3, kLinuxFunction };

// The sequences of the keys the program knows, in the forms terminals send them. A letter form
// takes no parameter (or 1, no modifier); a tilde form is identified by its first parameter.
struct KeySequence {
  Form form;
  char final_byte;
  int number;
  std::string_view key;
};

constexpr KeySequence kKeySequences[] = {
    // Cursor keys, End and Home, in both cursor key modes.
    {Form::kCsiLetter, 'A', 0, kExtendedKeyText<scan_code::kUp>},
    {Form::kCsiLetter, 'B', 0, kExtendedKeyText<scan_code::kDown>},
    {Form::kCsiLetter, 'C', 0, kExtendedKeyText<scan_code::kRight>},
    {Form::kCsiLetter, 'D', 0, kExtendedKeyText<scan_code::kLeft>},
    {Form::kCsiLetter, 'F', 0, kExtendedKeyText<scan_code::kEnd>},
    {Form::kCsiLetter, 'H', 0, kExtendedKeyText<scan_code::kHome>},
    {Form::kSs3, 'A', 0, kExtendedKeyText<scan_code::kUp>},
    {Form::kSs3, 'B', 0, kExtendedKeyText<scan_code::kDown>},
    {Form::kSs3, 'C', 0, kExtendedKeyText<scan_code::kRight>},
    {Form::kSs3, 'D', 0, kExtendedKeyText<scan_code::kLeft>},
    {Form::kSs3, 'F', 0, kExtendedKeyText<scan_code::kEnd>},
    {Form::kSs3, 'H', 0, kExtendedKeyText<scan_code::kHome>},
    // The editing keys (VT220 Find and Select sit where Home and End are; 7 and 8 are rxvt's).
    {Form::kCsiTilde, '~', 1, kExtendedKeyText<scan_code::kHome>},
    {Form::kCsiTilde, '~', 2, kExtendedKeyText<scan_code::kIns>},
    {Form::kCsiTilde, '~', 3, kExtendedKeyText<scan_code::kDel>},
    {Form::kCsiTilde, '~', 4, kExtendedKeyText<scan_code::kEnd>},
    {Form::kCsiTilde, '~', 5, kExtendedKeyText<scan_code::kPgUp>},
    {Form::kCsiTilde, '~', 6, kExtendedKeyText<scan_code::kPgDn>},
    {Form::kCsiTilde, '~', 7, kExtendedKeyText<scan_code::kHome>},
    {Form::kCsiTilde, '~', 8, kExtendedKeyText<scan_code::kEnd>},
    // F1..F10: SS3 P..S (xterm), CSI 11..15 ~ (rxvt), CSI [ A..E (the Linux console), then
    // CSI 17..21 ~.
    {Form::kSs3, 'P', 0, kExtendedKeyText<scan_code::FunctionKey(1)>},
    {Form::kSs3, 'Q', 0, kExtendedKeyText<scan_code::FunctionKey(2)>},
    {Form::kSs3, 'R', 0, kExtendedKeyText<scan_code::FunctionKey(3)>},
    {Form::kSs3, 'S', 0, kExtendedKeyText<scan_code::FunctionKey(4)>},
    {Form::kCsiTilde, '~', 11, kExtendedKeyText<scan_code::FunctionKey(1)>},
    {Form::kCsiTilde, '~', 12, kExtendedKeyText<scan_code::FunctionKey(2)>},
    {Form::kCsiTilde, '~', 13, kExtendedKeyText<scan_code::FunctionKey(3)>},
    {Form::kCsiTilde, '~', 14, kExtendedKeyText<scan_code::FunctionKey(4)>},
    {Form::kCsiTilde, '~', 15, kExtendedKeyText<scan_code::FunctionKey(5)>},
    {Form::kLinuxFunction, 'A', 0, kExtendedKeyText<scan_code::FunctionKey(1)>},
    {Form::kLinuxFunction, 'B', 0, kExtendedKeyText<scan_code::FunctionKey(2)>},
    {Form::kLinuxFunction, 'C', 0, kExtendedKeyText<scan_code::FunctionKey(3)>},
    {Form::kLinuxFunction, 'D', 0, kExtendedKeyText<scan_code::FunctionKey(4)>},
    {Form::kLinuxFunction, 'E', 0, kExtendedKeyText<scan_code::FunctionKey(5)>},
    {Form::kCsiTilde, '~', 17, kExtendedKeyText<scan_code::FunctionKey(6)>},
    {Form::kCsiTilde, '~', 18, kExtendedKeyText<scan_code::FunctionKey(7)>},
    {Form::kCsiTilde, '~', 19, kExtendedKeyText<scan_code::FunctionKey(8)>},
    {Form::kCsiTilde, '~', 20, kExtendedKeyText<scan_code::FunctionKey(9)>},
    {Form::kCsiTilde, '~', 21, kExtendedKeyText<scan_code::FunctionKey(10)>},
    {Form::kCsiTilde, '~', 24, kPictureKey},
    // The keypad in application mode: Enter, the digits and the signs of a number.
    {Form::kSs3, 'M', 0, "\r"},
    {Form::kSs3, 'p', 0, "0"},
    {Form::kSs3, 'q', 0, "1"},
    {Form::kSs3, 'r', 0, "2"},
    {Form::kSs3, 's', 0, "3"},
    {Form::kSs3, 't', 0, "4"},
    {Form::kSs3, 'u', 0, "5"},
    {Form::kSs3, 'v', 0, "6"},
    {Form::kSs3, 'w', 0, "7"},
    {Form::kSs3, 'x', 0, "8"},
    {Form::kSs3, 'y', 0, "9"},
    {Form::kSs3, 'm', 0, "-"},
    {Form::kSs3, 'n', 0, "."},
    {Form::kSs3, 'o', 0, "/"},
    {Form::kSs3, 'j', 0, "*"},
    {Form::kSs3, 'k', 0, "+"},
    {Form::kSs3, 'l', 0, ","},
};

std::optional<std::string_view> FindKey(Form form, char final_byte, int number) {
  for (const KeySequence& sequence : kKeySequences) {
    if (sequence.form == form && sequence.final_byte == final_byte && sequence.number == number) {
      return sequence.key;
    }
  }
  return std::nullopt;
}

// The numbers of a parameter string of digits and semicolons; nullopt for any other form
// (private markers, sub-parameters, intermediates).
std::optional<std::vector<int>> Numbers(std::string_view parameters) {
  std::vector<int> numbers;
  while (true) {
    const std::size_t end = parameters.find(';');
    const std::string_view part = parameters.substr(0, end);
    int value = 0;
    if (!part.empty()) {
      const auto [rest, error] = std::from_chars(part.data(), part.data() + part.size(), value);
      if (error != std::errc{} || rest != part.data() + part.size()) return std::nullopt;
    }
    numbers.push_back(value);
    if (end == std::string_view::npos) return numbers;
    parameters.remove_prefix(end + 1);
  }
}

// A key sequence may carry a modifier as its second number; only an unmodified key (modifier
// absent or 1) is a key of the program: a PC delivers Ctrl+Up and the like as other keys.
bool Unmodified(const std::vector<int>& numbers) {
  return numbers.size() == 1 || (numbers.size() == 2 && numbers[1] <= 1);
}

}  // namespace

void TerminalInputDecoder::Feed(std::string_view bytes, std::int64_t now_ms,
                                std::vector<TerminalInput>& out) {
  Expire(now_ms, out);
  for (const char byte : bytes) Byte(static_cast<unsigned char>(byte), out);
  if (!bytes.empty()) last_byte_ms_ = now_ms;
}

std::optional<std::int64_t> TerminalInputDecoder::Deadline() const {
  if (state_ == State::kGround) return std::nullopt;
  return last_byte_ms_ + kSequenceTimeoutMs;
}

void TerminalInputDecoder::Expire(std::int64_t now_ms, std::vector<TerminalInput>& out) {
  const std::optional<std::int64_t> deadline = Deadline();
  if (!deadline || now_ms < *deadline) return;
  if (state_ == State::kEscape) Key("\x1b", out);
  state_ = State::kGround;
}

void TerminalInputDecoder::Key(std::string_view key, std::vector<TerminalInput>& out) {
  out.push_back({TerminalInput::Kind::kKey, std::string(key)});
}

void TerminalInputDecoder::Keep(unsigned char byte) {
  if (sequence_.size() < kLongestKept) {
    sequence_ += static_cast<char>(byte);
  } else {
    overlong_ = true;
  }
}

void TerminalInputDecoder::Start(State state, std::string_view prefix) {
  state_ = state;
  sequence_.assign(prefix);
  overlong_ = false;
}

void TerminalInputDecoder::StartString(bool kept) {
  state_ = State::kString;
  keep_string_ = kept;
}

void TerminalInputDecoder::Byte(unsigned char byte, std::vector<TerminalInput>& out) {
  switch (state_) {
    case State::kGround:
      return Ground(byte, out);
    case State::kUtf8:
      return Utf8Byte(byte, out);
    case State::kEscape:
      return EscapeByte(byte, out);
    case State::kCsi:
      return CsiByte(byte, out);
    case State::kLinuxFunction:
      return LinuxFunctionByte(byte, out);
    case State::kSs3:
      return SequenceByte(byte, &TerminalInputDecoder::FinishSs3, out);
    case State::kString:
      return StringByte(byte, out);
    case State::kStringEscape:
      return StringEscapeByte(byte, out);
    case State::kMouse:
      if (--mouse_left_ == 0) state_ = State::kGround;
      return;
  }
}

void TerminalInputDecoder::Utf8Byte(unsigned char byte, std::vector<TerminalInput>& out) {
  if (byte < utf8_low_ || byte > utf8_high_) {
    // The character was cut short: its bytes are dropped, this one starts afresh.
    state_ = State::kGround;
    Ground(byte, out);
    return;
  }
  utf8_value_ = (utf8_value_ << 6) | (byte & 0x3F);
  utf8_low_ = 0x80;
  utf8_high_ = 0xBF;
  if (--utf8_left_ == 0) {
    state_ = State::kGround;
    Character(utf8_value_, out);
  }
}

void TerminalInputDecoder::EscapeByte(unsigned char byte, std::vector<TerminalInput>& out) {
  switch (byte) {
    case '[':
      return Start(State::kCsi, "\x1b[");
    case 'O':
      return Start(State::kSs3, "\x1bO");
    case '_':  // APC: kitty's graphics reply
      Start(State::kString, "\x1b_");
      return StartString(true);
    case ']':  // OSC
    case 'P':  // DCS
    case '^':  // PM
    case 'X':  // SOS
      return StartString(false);
    case kEsc:
      return Key("\x1b", out);  // Esc, and a new sequence may begin
    default:
      // Esc typed just before another key (or Alt with it): both keys count.
      Key("\x1b", out);
      state_ = State::kGround;
      return Ground(byte, out);
  }
}

void TerminalInputDecoder::CsiByte(unsigned char byte, std::vector<TerminalInput>& out) {
  if (sequence_.size() == 2 && !overlong_ && byte == '[') {
    state_ = State::kLinuxFunction;
    return;
  }
  if (sequence_.size() == 2 && !overlong_ && byte == 'M') {
    state_ = State::kMouse;  // X10 mouse report: button, column, row as raw bytes
    mouse_left_ = 3;
    return;
  }
  SequenceByte(byte, &TerminalInputDecoder::FinishCsi, out);
}

void TerminalInputDecoder::SequenceByte(unsigned char byte, Finish finish,
                                        std::vector<TerminalInput>& out) {
  if (byte >= 0x20 && byte <= 0x3F) return Keep(byte);  // parameters, intermediates
  state_ = State::kGround;
  if (byte >= 0x40 && byte <= 0x7E) {
    Keep(byte);
    return (this->*finish)(out);
  }
  // Any other byte cuts the sequence short: it is dropped, the byte counts on its own.
  Ground(byte, out);
}

void TerminalInputDecoder::LinuxFunctionByte(unsigned char byte, std::vector<TerminalInput>& out) {
  state_ = State::kGround;
  if (byte < 0x40 || byte > 0x7E) return Ground(byte, out);
  if (const auto key = FindKey(Form::kLinuxFunction, static_cast<char>(byte), 0)) Key(*key, out);
}

void TerminalInputDecoder::StringByte(unsigned char byte, std::vector<TerminalInput>& out) {
  if (byte == kEsc) {
    state_ = State::kStringEscape;
  } else if (byte == 0x07) {  // BEL ends an OSC, and xterm takes it for the others too
    state_ = State::kGround;
    FinishString(out);
  } else if (byte == 0x18 || byte == 0x1A) {  // CAN, SUB: the string is cancelled
    state_ = State::kGround;
  } else if (!charset_.utf8 && byte >= 0x80 && charset_.upper_half[byte - 0x80] == 0x9C) {
    state_ = State::kGround;  // ST as one byte
    FinishString(out);
  } else if (keep_string_) {
    Keep(byte);
  }
}

void TerminalInputDecoder::StringEscapeByte(unsigned char byte, std::vector<TerminalInput>& out) {
  if (byte == '\\') {
    state_ = State::kGround;
    return FinishString(out);
  }
  // Any other Esc inside a string is part of it (a string may carry another sequence, as a
  // multiplexer's pass-through does): only ST, BEL, CAN, SUB or the quiet time end it.
  if (keep_string_) {
    Keep(kEsc);
    if (byte != kEsc) Keep(byte);
  }
  if (byte != kEsc) state_ = State::kString;
}

void TerminalInputDecoder::Ground(unsigned char byte, std::vector<TerminalInput>& out) {
  if (byte < 0x80) return AsciiByte(byte, out);
  if (!charset_.utf8) return OneByteCharacter(byte, out);
  Utf8Lead(byte);
}

void TerminalInputDecoder::AsciiByte(unsigned char byte, std::vector<TerminalInput>& out) {
  switch (byte) {
    case kEsc:
      state_ = State::kEscape;
      return;
    case 0x00:
      return;   // NUL: what a terminal sends for Ctrl+Space or a break, never a typed character
    case '\n':  // Enter of terminals that translate it, and Ctrl+J
    case '\r':
      return Key("\r", out);
    case 0x7F:  // the Backspace key of most terminals; the PC key delivers code 8
      return Key("\b", out);
    default:
      return Key(std::string_view(reinterpret_cast<const char*>(&byte), 1), out);
  }
}

void TerminalInputDecoder::OneByteCharacter(unsigned char byte, std::vector<TerminalInput>& out) {
  const char32_t code_point = charset_.upper_half[byte - 0x80];
  // Where the character set has the C1 controls, the one-byte CSI, SS3 and strings start
  // sequences as their ESC forms do; the other controls are dropped.
  switch (code_point) {
    case 0x9B:
      return Start(State::kCsi, "\x1b[");
    case 0x8F:
      return Start(State::kSs3, "\x1bO");
    case 0x9F:
      Start(State::kString, "\x1b_");
      return StartString(true);
    case 0x90:
    case 0x98:
    case 0x9D:
    case 0x9E:
      return StartString(false);
    default:
      if (code_point >= 0xA0) Character(code_point, out);
      return;
  }
}

// The lead byte of a UTF-8 character: its length and the range of its next byte, which rules
// out overlong forms, surrogates and code points above U+10FFFF.
void TerminalInputDecoder::Utf8Lead(unsigned char byte) {
  utf8_low_ = 0x80;
  utf8_high_ = 0xBF;
  if (byte >= 0xC2 && byte <= 0xDF) {
    utf8_left_ = 1;
    utf8_value_ = byte & 0x1F;
  } else if (byte >= 0xE0 && byte <= 0xEF) {
    utf8_left_ = 2;
    utf8_value_ = byte & 0x0F;
    if (byte == 0xE0) utf8_low_ = 0xA0;
    if (byte == 0xED) utf8_high_ = 0x9F;
  } else if (byte >= 0xF0 && byte <= 0xF4) {
    utf8_left_ = 3;
    utf8_value_ = byte & 0x07;
    if (byte == 0xF0) utf8_low_ = 0x90;
    if (byte == 0xF4) utf8_high_ = 0x8F;
  } else {
    return;  // a continuation byte without a lead, or a byte that never starts a character
  }
  state_ = State::kUtf8;
}

void TerminalInputDecoder::Character(char32_t code_point, std::vector<TerminalInput>& out) {
  // A character without a code page 866 code has no key text; the C1 controls are no keys.
  if (code_point < 0xA0) return;
  if (const auto code = Cp866FromUnicode(code_point)) {
    const char byte = static_cast<char>(*code);
    Key(std::string_view(&byte, 1), out);
  }
}

void TerminalInputDecoder::FinishCsi(std::vector<TerminalInput>& out) {
  if (overlong_) return;
  const char final_byte = sequence_.back();
  const std::string_view parameters = std::string_view(sequence_).substr(2, sequence_.size() - 3);
  // The replies to the graphics question: device attributes and the window reports.
  if ((final_byte == 'c' && parameters.starts_with('?')) ||
      (final_byte == 't' && Numbers(parameters))) {
    out.push_back({TerminalInput::Kind::kReply, sequence_});
    return;
  }
  const std::optional<std::vector<int>> numbers = Numbers(parameters);
  if (!numbers || !Unmodified(*numbers)) return;
  std::optional<std::string_view> key;
  if (final_byte == '~') {
    key = FindKey(Form::kCsiTilde, '~', (*numbers)[0]);
  } else if ((*numbers)[0] <= 1) {
    key = FindKey(Form::kCsiLetter, final_byte, 0);
  }
  if (key) Key(*key, out);
}

void TerminalInputDecoder::FinishSs3(std::vector<TerminalInput>& out) {
  if (overlong_) return;
  const std::string_view parameters = std::string_view(sequence_).substr(2, sequence_.size() - 3);
  if (!parameters.empty()) return;  // a modified key (SS3 2 P is Shift+F1 on some terminals)
  if (const auto key = FindKey(Form::kSs3, sequence_.back(), 0)) Key(*key, out);
}

void TerminalInputDecoder::FinishString(std::vector<TerminalInput>& out) {
  if (!keep_string_ || overlong_) return;
  out.push_back({TerminalInput::Kind::kReply, sequence_ + "\x1b\\"});
}

}  // namespace slau
