#pragma once
// How a PC attribute byte is shown on a terminal of a given colour depth. Pure, so that it is
// tested without a terminal.

#include <array>
#include <cstdint>

namespace slau {

enum class ColourDepth {
  kMonochrome,  // no colours: a background other than black or light grey shows in reverse
  kAnsi8,       // 8 ANSI colours; bright foregrounds through bold
  kAnsi16,      // 16 ANSI colours
  k256,         // the 256-colour palette: the PC colours whatever the terminal's theme
};

// The deepest way the terminal can show all foreground/background combinations of the screen.
ColourDepth ChooseColourDepth(int colours, int colour_pairs);

// The 256-colour palette indices nearest to the 16 PC colours.
inline constexpr std::array<short, 16> kPcColour256 = {16,  19, 34, 37, 124, 127, 130, 248,
                                                       240, 63, 83, 87, 203, 207, 227, 231};

struct TerminalStyle {
  short foreground = -1;  // terminal colour number; -1 in monochrome
  short background = -1;
  bool bold = false;
  bool blink = false;
  bool reverse = false;
  bool operator==(const TerminalStyle&) const = default;
};

// A foreground on a background, both PC colours 0..15 (the graphics screen's symbol cells can
// have bright backgrounds). With 8 colours a bright colour shows as its darker self, in bold for
// a foreground.
TerminalStyle StyleForColours(int foreground, int background, ColourDepth depth);

// attribute: bit 7 blink, bits 6-4 background, bits 3-0 foreground (PC colour numbers).
TerminalStyle StyleForAttribute(std::uint8_t attribute, ColourDepth depth);

// PC colours 0..7 are blue-green-red bits, ANSI colours red-green-blue: bits 0 and 2 swap.
constexpr short AnsiFromPcColour(int pc_colour) {
  const int low = pc_colour & 7;
  return static_cast<short>((pc_colour & 8) | ((low & 1) << 2) | (low & 2) | ((low & 4) >> 2));
}

}  // namespace slau
