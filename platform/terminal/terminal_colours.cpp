#include "platform/terminal/terminal_colours.h"

namespace slau {

ColourDepth ChooseColourDepth(int colours, int colour_pairs) {
  // The screen can use 16 foregrounds on 8 backgrounds; pair 0 is fixed, so 128 pairs need 129.
  if (colours >= 256 && colour_pairs > 128) return ColourDepth::k256;
  if (colours >= 16 && colour_pairs > 128) return ColourDepth::kAnsi16;
  // 8 x 8 combinations: pair 0 is made the default grey on black, the other 63 are allocated.
  if (colours >= 8 && colour_pairs >= 64) return ColourDepth::kAnsi8;
  return ColourDepth::kMonochrome;
}

TerminalStyle StyleForColours(int foreground, int background, ColourDepth depth) {
  foreground &= 15;
  background &= 15;
  TerminalStyle style;
  switch (depth) {
    case ColourDepth::k256:
      style.foreground = kPcColour256[foreground];
      style.background = kPcColour256[background];
      break;
    case ColourDepth::kAnsi16:
      style.foreground = AnsiFromPcColour(foreground);
      style.background = AnsiFromPcColour(background);
      break;
    case ColourDepth::kAnsi8:
      style.foreground = AnsiFromPcColour(foreground & 7);
      style.background = AnsiFromPcColour(background & 7);
      style.bold = foreground >= 8;
      break;
    case ColourDepth::kMonochrome:
      // The screens' plain cells lie on black or light grey; every other background marks
      // something (the menu highlight, a correction marker) and shows in reverse.
      style.bold = foreground >= 8;
      style.reverse = background != 0 && background != 7;
      break;
  }
  return style;
}

TerminalStyle StyleForAttribute(std::uint8_t attribute, ColourDepth depth) {
  TerminalStyle style = StyleForColours(attribute & 0x0F, (attribute >> 4) & 0x07, depth);
  style.blink = (attribute & 0x80) != 0;
  return style;
}

}  // namespace slau
