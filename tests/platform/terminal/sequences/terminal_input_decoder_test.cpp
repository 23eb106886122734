/*
 * Feeds bytes to TerminalInputDecoder and compares the keys and replies that come out with a
 * one-line description. The untimed tests go through ExpectCases and Decode, which give a fresh
 * decoder all the bytes at time 0 and then let the clock run out; the timed ones call Feed and
 * Expire with times of their own. Time is only ever a number passed in, so no test waits. Describe
 * turns the decoder's output into the text that the cases state.
 */
#include "platform/terminal/sequences/terminal_input_decoder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/text/key_notation.h"

namespace slau {
namespace {

// What the decoder makes of the bytes: keys in key notation, a reply as [reply ...].
std::string Describe(const std::vector<TerminalInput>& inputs) {
  std::string out;
  for (const TerminalInput& input : inputs) {
    if (input.kind == TerminalInput::Kind::kKey) {
      out += FormatKeyNotation(input.text);
    } else {
      // Replies go through the key notation too, so their Esc byte shows as {Esc} in the expected
      // text. The brackets keep a reply distinct from the same characters typed as keys.
      out += "[reply " + FormatKeyNotation(input.text) + "]";
    }
  }
  return out;
}

// All bytes at once, then the time for anything unfinished runs out.
std::string Decode(std::string_view bytes, const InputCharset& charset = {}) {
  TerminalInputDecoder decoder(charset);
  std::vector<TerminalInput> inputs;
  decoder.Feed(bytes, 0, inputs);
  // The deadline itself counts as run out, so this settles whatever the bytes left open: a lone
  // Esc becomes a key, an unfinished CSI such as Esc [ 1 2 yields nothing.
  decoder.Expire(TerminalInputDecoder::kSequenceTimeoutMs, inputs);
  return Describe(inputs);
}

struct Case {
  const char* name;
  // A std::string rather than a C string, because one case holds NUL bytes and gives its length
  // explicitly.
  std::string bytes;
  const char* keys;
};

void ExpectCases(const std::vector<Case>& cases, const InputCharset& charset = {}) {
  // Each case gets its own decoder, so nothing left over from one can reach the next, and a
  // failure does not stop the cases after it.
  for (const Case& c : cases) EXPECT_EQ(Decode(c.bytes, charset), c.keys) << c.name;
}

TEST(TerminalInputDecoder, KeysInEveryFormTerminalsSendThem) {
  ExpectCases({
      {"letters, digits, signs", "Yn7.-/E", "Yn7.-/E"},
      {"Cyrillic in UTF-8", "\xD0\xAF\xD1\x91\xD0\xB0", "Яёа"},
      {"light shade", "\xE2\x96\x91", "░"},
      {"Enter as CR and as LF", "\r\n", "{Enter}{Enter}"},
      {"Backspace as DEL and as BS", "\x7F\x08", "{Backspace}{Backspace}"},
      {"Tab, Ctrl+A", "\t\x01", "{Tab}{x01}"},
      {"cursor keys, normal mode", "\x1b[A\x1b[B\x1b[C\x1b[D", "{Up}{Down}{Right}{Left}"},
      {"cursor keys, application mode", "\x1bOA\x1bOB\x1bOC\x1bOD", "{Up}{Down}{Right}{Left}"},
      {"End and Home, xterm", "\x1b[F\x1b[H\x1bOF\x1bOH", "{End}{Home}{End}{Home}"},
      {"End and Home, VT220 and rxvt", "\x1b[4~\x1b[1~\x1b[8~\x1b[7~", "{End}{Home}{End}{Home}"},
      {"cursor key with modifier 1", "\x1b[1;1A", "{Up}"},
      {"editing keys", "\x1b[2~\x1b[3~\x1b[5~\x1b[6~", "{Ins}{Del}{PgUp}{PgDn}"},
      {"F1..F4 xterm", "\x1bOP\x1bOQ\x1bOR\x1bOS", "{F1}{F2}{F3}{F4}"},
      {"F1, F5 rxvt", "\x1b[11~\x1b[15~", "{F1}{F5}"},
      {"F1, F5 Linux console", "\x1b[[A\x1b[[E", "{F1}{F5}"},
      {"F6, F10", "\x1b[17~\x1b[21~", "{F6}{F10}"},
      {"F12, the picture key", "\x1b[24~", "{s86}"},
      {"keypad Enter and digits", "\x1bOM\x1bOq\x1bOp\x1bOn\x1bOm", "{Enter}10.-"},
      {"Esc alone", "\x1b", "{Esc}"},
      {"Esc twice", "\x1b\x1b", "{Esc}{Esc}"},
      {"Esc then an arrow in one read", "\x1b\x1b[B", "{Esc}{Down}"},
      {"Esc then a letter in one read", "\x1bY", "{Esc}Y"},
      {"Esc then Enter in one read", "\x1b\r", "{Esc}{Enter}"},
  });
}

TEST(TerminalInputDecoder, SequencesTheProgramDoesNotUseAreDiscardedWhole) {
  // A digit or letter after a sequence shows where the decoder stopped: it is lost if too much was
  // dropped, and extra keys appear if too little was. In the X10 mouse report three raw bytes
  // follow Esc [ M, here a space, 0xC3 and 0x41, and only the 7 is typed. Literals are split
  // before such a digit because a hex escape would swallow it: \x07 directly followed by 1 would
  // read as \x071.
  ExpectCases({
      {"bracketed paste markers around a paste", "\x1b[200~12\x1b[201~", "12"},
      {"focus in and out", "\x1b[I\x1b[O5", "5"},
      {"a CSI with a letter final (N = 1234 before)", "\x1b[12;34x1", "1"},
      {"cursor position report", "\x1b[12;40R", ""},
      {"secondary device attributes", "\x1b[>41;380;0c", ""},
      {"modified keys", "\x1b[1;5A\x1b[3;2~\x1bO2P\x1b[1;3F", ""},
      {"F11 and unknown tilde keys", "\x1b[23~\x1b[99~\x1b[~", ""},
      {"X10 mouse report with raw bytes",
       "\x1b[M \xC3\x41"
       "7",
       "7"},
      {"SGR mouse report", "\x1b[<0;12;5M\x1b[<0;12;5m8", "8"},
      {"OSC ended by BEL",
       "\x1b]0;title\x07"
       "9",
       "9"},
      {"OSC ended by ST", "\x1b]11;rgb:0000/0000/0000\x1b\\9", "9"},
      {"DCS, PM and SOS", "\x1bP1$r0m\x1b\\\x1b^pm\x1b\\\x1bXsos\x1b\\y", "y"},
      {"OSC with UTF-8 and control bytes inside", "\x1b]2;\xD0\xAF\r\n\x01\x1b\\n", "n"},
      {"CAN cancels a string",
       "\x1b]0;abc\x18"
       "5",
       "5"},
      {"a very long OSC",
       "\x1b]0;" + std::string(100000, 'x') +
           "\x07"
           "1",
       "1"},
      {"a very long CSI", "\x1b[" + std::string(10000, '1') + "A2", "2"},
      {"an unknown SS3 key", "\x1bOz3", "3"},
      {"Linux console sequence with an unknown letter", "\x1b[[Z4", "4"},
      {"C1 controls in UTF-8",
       "\xC2\x9B"
       "A\xC2\x9D",
       "A"},
      {"NUL is no key",
       std::string("\0"
                   "5\0",
                   3),
       "5"},
  });
}

TEST(TerminalInputDecoder, InvalidUtf8CostsOnlyItsOwnBytes) {
  // The byte that cuts a character short is read afresh, not dropped with it: after 0xD0 the Esc
  // still begins an arrow sequence, giving {Up}. Valid characters outside code page 866, such as
  // the euro sign, give no key either.
  ExpectCases({
      {"stray continuation",
       "\x80"
       "1",
       "1"},
      {"a C1 byte alone",
       "\x9b"
       "2",
       "2"},
      {"overlong NUL",
       "\xC0\x80"
       "3",
       "3"},
      {"lead without continuation",
       "\xD0"
       "4",
       "4"},
      {"three-byte lead cut short",
       "\xE2\x82"
       "5",
       "5"},
      {"surrogate",
       "\xED\xA0\x80"
       "6",
       "6"},
      {"FF",
       "\xFF"
       "7",
       "7"},
      {"above U+10FFFF",
       "\xF4\x90\x80\x80"
       "8",
       "8"},
      {"overlong three-byte form",
       "\xE0\x80\xAF"
       "9",
       "9"},
      {"cut short by an arrow", "\xD0\x1b[A", "{Up}"},
      {"cut short by Enter and Esc", "\xE2\x82\r\xD1\x1b", "{Enter}{Esc}"},
      {"then Cyrillic", "\x80\xD0\xAF", "Я"},
      {"characters without a code page 866 code",
       "\xC3\xA9\xE2\x82\xAC\xE4\xB8\xAD"
       "0",
       "0"},
      {"every key after an invalid byte",
       "\xFF"
       "12\rYn\x1b\xD0\xAF",
       "12{Enter}Yn{Esc}Я"},
  });
}

TEST(TerminalInputDecoder, SequencesCutShortCostAtMostThemselves) {
  // Controls, Esc and UTF-8 leads break off a CSI and are then read on their own, so Esc [ 1 2 Esc
  // [ B is {Down}. A string is different: an Esc inside it ends it only together with a backslash,
  // so the [A after the OSC's title stays part of the string and goes with it when the time runs
  // out.
  ExpectCases({
      {"CSI cut short by a control", "\x1b[12\r", "{Enter}"},
      {"CSI cut short by Esc", "\x1b[12\x1b[B", "{Down}"},
      {"CSI cut short by UTF-8", "\x1b[12\xD0\xAF", "Я"},
      {"SS3 cut short", "\x1bO\r", "{Enter}"},
      {"an Esc inside an OSC is part of it", "\x1b]0;title\x1b[A", ""},
      {"two Escs inside an APC are part of it", "\x1b_Gi=31\x1b\x1b", ""},
      {"CSI at the end of the input", "\x1b[12", ""},
      {"Linux function prefix cut short", "\x1b[[\r", "{Enter}"},
  });
}

TEST(TerminalInputDecoder, RepliesToTheGraphicsQuestionAreNoKeys) {
  // A reply comes out whole, from its Esc to its final byte or terminator, and in its place among
  // the keys. Other reports, such as the cursor position in the test of discarded sequences, come
  // out as nothing.
  ExpectCases({
      {"device attributes", "\x1b[?62;4;22c", "[reply {Esc}[?62;4;22c]"},
      {"cell size", "\x1b[6;16;8t", "[reply {Esc}[6;16;8t]"},
      {"kitty's answer", "\x1b_Gi=31;OK\x1b\\", "[reply {Esc}_Gi=31;OK{Esc}\\]"},
      {"keys around replies", "1\x1b[?62c\x1b[A", "1[reply {Esc}[?62c]{Up}"},
  });
}

TEST(TerminalInputDecoder, AnEscAloneIsTheEscKeyOnlyWhenNothingFollowsInTime) {
  TerminalInputDecoder decoder;
  std::vector<TerminalInput> inputs;
  decoder.Feed("\x1b", 1000, inputs);
  ASSERT_EQ(decoder.Deadline(), 1000 + TerminalInputDecoder::kSequenceTimeoutMs);
  // One millisecond before the deadline nothing may be settled yet, so the [B fed at that same
  // moment still completes the arrow.
  decoder.Expire(1000 + TerminalInputDecoder::kSequenceTimeoutMs - 1, inputs);
  EXPECT_EQ(Describe(inputs), "") << "not yet";
  decoder.Feed("[B", 1000 + TerminalInputDecoder::kSequenceTimeoutMs - 1, inputs);
  EXPECT_EQ(Describe(inputs), "{Down}") << "the rest came in time";

  // Only the output is cleared between the steps; the decoder stays the same, so each step also
  // relies on the one before having left nothing pending.
  inputs.clear();
  decoder.Feed("\x1b", 2000, inputs);
  decoder.Expire(2000 + TerminalInputDecoder::kSequenceTimeoutMs, inputs);
  EXPECT_EQ(Describe(inputs), "{Esc}");
  EXPECT_EQ(decoder.Deadline(), std::nullopt);

  // A late rest is keys of its own; the sequence it would have ended was settled first.
  inputs.clear();
  decoder.Feed("\x1b", 3000, inputs);
  // There is no Expire here: Feed has to settle the overdue Esc by its own time argument before it
  // reads the new bytes. Otherwise the three bytes would join into {Down}.
  decoder.Feed("[B", 3000 + TerminalInputDecoder::kSequenceTimeoutMs, inputs);
  EXPECT_EQ(Describe(inputs), "{Esc}[B");

  // A character split over two reads is whole; cut short by the clock, it is dropped.
  inputs.clear();
  decoder.Feed("\xD0", 4000, inputs);
  // The second half comes 10 ms after the first, which must lie within kSequenceTimeoutMs.
  decoder.Feed("\xAF", 4010, inputs);
  decoder.Feed("\xD0", 5000, inputs);
  decoder.Feed("1", 6000, inputs);
  EXPECT_EQ(Describe(inputs), "Я1");
}

// Bytes that arrive at a time each; after the last the clock runs to last + kSequenceTimeoutMs.
struct Arrival {
  // A point in time on the clock that Feed takes, not the gap since the previous arrival.
  std::int64_t ms;
  std::string bytes;
};

struct TimedCase {
  const char* name;
  std::vector<Arrival> arrivals;
  const char* keys;
};

TEST(TerminalInputDecoder, StringsEndAtTheirTerminatorCancelOrTheQuietTime) {
  constexpr std::int64_t kQuiet = TerminalInputDecoder::kSequenceTimeoutMs;
  // Gaps written as plain numbers, 40 ms at the longest, must stay below kQuiet, or the strings
  // would end early. In the case that counts from the last byte, c arrives at 80 + kQuiet - 1, one
  // millisecond in time, and moves the deadline to 80 + 2 * kQuiet - 1; the 5 comes one
  // millisecond after that and is a key.
  const std::vector<TimedCase> cases = {
      {"DCS never ended, keys after the quiet", {{0, "\x1bPq#0;2"}, {kQuiet, "12\r"}}, "12{Enter}"},
      {"APC never ended, keys after the quiet", {{0, "\x1b_Gi=1"}, {kQuiet + 5, "\x1b[A"}}, "{Up}"},
      {"SOS, PM, OSC never ended",
       {{0, "\x1bXs"}, {kQuiet, "1\x1b^p"}, {2 * kQuiet, "2\x1b]0;t"}, {3 * kQuiet, "3"}},
       "123"},
      {"keys typed within the quiet time are the string's", {{0, "\x1bP1"}, {kQuiet - 1, "9"}}, ""},
      {"the quiet time counts from the last byte",
       {{0, "\x1bP"}, {40, "a"}, {80, "b"}, {80 + kQuiet - 1, "c"}, {80 + 2 * kQuiet, "5"}},
       "5"},
      {"a key's sequence inside a DCS is no key",
       {{0, "\x1bPtmux;\x1b\x1b[C\x1b\\"}, {1, "7"}},
       "7"},
      {"an Esc inside a string, its rest after the quiet",
       {{0, "\x1b]0;x\x1b"}, {kQuiet, "[B"}},
       "[B"},
      {"CAN and SUB end a string at once",
       {{0,
         "\x1bPx\x18"
         "1\x1b_y\x1a"
         "2"}},
       "12"},
      {"BEL ends any string", {{0, "\x1bXx\x07\x1bPy\x07"}, {1, "3"}}, "3"},
      {"an APC split over reads is one reply",
       {{0, "\x1b_Gi=31;"}, {10, "OK\x1b"}, {20, "\\4"}},
       "[reply {Esc}_Gi=31;OK{Esc}\\]4"},
      {"a paste with both markers is typed", {{0, "\x1b[200~1.5\r\x1b[201~"}}, "1.5{Enter}"},
      {"a paste with no end marker is typed, keys after it too",
       {{0, "\x1b[200~12"}, {5, "y"}, {kQuiet + 5, "\xD0\xB9"}},
       "12yй"},
      {"a stray UTF-8 lead before a paste start costs only itself",
       {{0, "\xD0\x1b[200~"}, {3, "y\xD0\xB9"}},
       "yй"},
      {"an Esc then the quiet is the Esc key, also after a string",
       {{0, "\x1bP\x1b\\\x1b"}, {kQuiet, "n"}},
       "{Esc}n"},
  };
  for (const TimedCase& c : cases) {
    TerminalInputDecoder decoder;
    std::vector<TerminalInput> inputs;
    // No Expire between arrivals: the time given to Feed alone must end a string that has gone
    // quiet.
    for (const Arrival& arrival : c.arrivals) decoder.Feed(arrival.bytes, arrival.ms, inputs);
    decoder.Expire(c.arrivals.back().ms + kQuiet, inputs);
    EXPECT_EQ(Describe(inputs), c.keys) << c.name;
    // Nothing may stay pending, even where the string was dropped and gave no output.
    EXPECT_EQ(decoder.Deadline(), std::nullopt) << c.name;
  }
}

TEST(TerminalInputDecoder, OneByteCharacterSets) {
  // KOI8-R as the C library has it, for the bytes used here.
  InputCharset koi8r;
  koi8r.utf8 = false;
  // The table covers bytes 0x80 to 0xFF, so the index is the byte less 0x80: 0xF1 is entry 0x71.
  // Byte 0xFF is left unset, and the case that uses it expects no key.
  koi8r.upper_half[0xF1 - 0x80] = U'Я';
  koi8r.upper_half[0xC1 - 0x80] = U'а';
  koi8r.upper_half[0xB3 - 0x80] = U'Ё';
  koi8r.upper_half[0x90 - 0x80] = U'░';
  // A character set with the C1 controls in its upper half, as ISO 8859 ones have.
  InputCharset latin;
  latin.utf8 = false;
  // Each byte stands for the code point of the same number, so 0x9B maps to U+009B, the one-byte
  // CSI, and 0xA0 to U+00A0. What the table gives decides: 0x90 is a shade character in the set
  // above, not the start of a DCS.
  for (int byte = 0x80; byte < 0x100; ++byte) latin.upper_half[byte - 0x80] = byte;
  ExpectCases(
      {
          {"letters", "\xF1\xC1\xB3", "ЯаЁ"},
          {"box shade", "\x90", "░"},
          {"a byte that is no character",
           "\xFF"
           "1",
           "1"},
          {"sequences as in UTF-8", "\x1b[A\x1b[?62;22c", "{Up}[reply {Esc}[?62;22c]"},
      },
      koi8r);
  // A one-byte introducer works like its two-byte form, and a reply is reported with Esc [ in
  // place of 0x9B, so its reader meets a single form. Byte 0x8F stands for Esc O, so 0x8F followed
  // by A is {Up}.
  ExpectCases(
      {
          {"one-byte CSI and SS3",
           "\x9B"
           "B\x8F"
           "A",
           "{Down}{Up}"},
          {"one-byte OSC ended by one-byte ST",
           "\x9D"
           "0;t\x9C"
           "5",
           "5"},
          {"one-byte reply", "\x9B?62c", "[reply {Esc}[?62c]"},
          {"other C1 controls are dropped",
           "\x85\x84"
           "6",
           "6"},
          {"a character above the controls", "\xA0", "\u00A0"},
      },
      latin);
}

}  // namespace
}  // namespace slau
