/*
 * Fills the table through which the screen writer addresses the console: fixed strings for simple
 * commands, callables for cursor movement and character encoding, and a ready pair of colour
 * sequences for each look. The encoding callable goes through the UTF-8 conversion and remembers
 * its results, so a character that is drawn again costs only a lookup.
 */
#include "platform/windows/windows_output.h"

#include <memory>
#include <string>
#include <unordered_map>

#include "platform/frame/pc_palette.h"

namespace slau {
namespace {

// Selector 38 sets the foreground and 48 the background; 38 with red 170, green 85, blue 0 gives
// ESC[38;2;170;85;0m.
std::string ColourSequence(int selector, const Rgb& colour) {
  return "\x1b[" + std::to_string(selector) + ";2;" + std::to_string(colour.red) + ';' +
         std::to_string(colour.green) + ';' + std::to_string(colour.blue) + 'm';
}

}  // namespace

// The lead byte tells the length and each further byte carries six bits: U+2591 becomes E2 96 91.
std::string Utf8OfCharacter(char32_t character) {
  std::string bytes;
  if (character < 0x80) {
    bytes += static_cast<char>(character);
  } else if (character < 0x800) {
    bytes += static_cast<char>(0xC0 | (character >> 6));
    bytes += static_cast<char>(0x80 | (character & 0x3F));
  } else if (character < 0x10000 && (character < 0xD800 || character > 0xDFFF)) {
    bytes += static_cast<char>(0xE0 | (character >> 12));
    bytes += static_cast<char>(0x80 | ((character >> 6) & 0x3F));
    bytes += static_cast<char>(0x80 | (character & 0x3F));
  } else if (character >= 0x10000 && character < 0x110000) {
    bytes += static_cast<char>(0xF0 | (character >> 18));
    bytes += static_cast<char>(0x80 | ((character >> 12) & 0x3F));
    bytes += static_cast<char>(0x80 | ((character >> 6) & 0x3F));
    bytes += static_cast<char>(0x80 | (character & 0x3F));
  } else {
    // Surrogates (D800 to DFFF) and values from 110000 up end here, so the result is never empty.
    bytes += '?';
  }
  return bytes;
}

TerminalControls VirtualTerminalControls() {
  TerminalControls controls;
  // Erasing does not move the cursor, so it is sent home as well.
  controls.clear_all = "\x1b[H\x1b[2J";
  controls.attributes_off = "\x1b[0m";
  controls.bold = "\x1b[1m";
  controls.reverse = "\x1b[7m";
  // Blinking characters are blinked by the program, by the PC's clock: no blink attribute.
  controls.cursor_shown = "\x1b[?25h";
  controls.cursor_hidden = "\x1b[?25l";
  // Rows and columns count from 0 here and from 1 in the sequence: move(0, 0) gives ESC[1;1H.
  controls.move = [](int row, int column) {
    return "\x1b[" + std::to_string(row + 1) + ';' + std::to_string(column + 1) + 'H';
  };
  // Each character is converted once; the writer keeps the reference only until its next call.
  auto encoded = std::make_shared<std::unordered_map<char32_t, std::string>>();
  // The map is held by shared pointer, so copies of the callable use one cache and keep it alive.
  // The return type must stay spelt out: without it the lambda would return a copy.
  controls.encode = [encoded](char32_t character) -> const std::string& {
    auto found = encoded->find(character);
    if (found == encoded->end()) {
      found = encoded->emplace(character, Utf8OfCharacter(character)).first;
    }
    return found->second;
  };
  // The low four bits of a look choose the foreground, the next four the background: 0x1F is
  // colour 15 on colour 1.
  for (int look = 0; look < kCellLooks; ++look) {
    CellAppearance& appearance = controls.looks[look];
    appearance.foreground = ColourSequence(38, kPcPalette[look & 15]);
    appearance.background = ColourSequence(48, kPcPalette[(look >> 4) & 15]);
  }
  return controls;
}

}  // namespace slau
