/*
 * Interprets a string of one-letter moves, drawing each as a line from the current point kept in
 * the console's graphics state. Commands are carried out as they are read, so lines before an
 * illegal command are already drawn when the error is raised.
 */
#include "console/graphics/draw_string.h"

#include <cctype>
#include <cstdint>

#include "console/graphics/line_pixels.h"
#include "console/runtime_error.h"
#include "console/text/console.h"

namespace slau {
namespace {

// A step longer than this does not fit the 16-bit numbers of a drawing string.
constexpr long kLargestStep = 32767;

[[noreturn]] void Illegal() {
  FatalError(kIllegalFunctionCall, "RunDrawString");
}

// The decimal number at pos, 1 when there is none.
long ReadStep(std::string_view commands, std::size_t& pos) {
  if (pos >= commands.size() || !std::isdigit(static_cast<unsigned char>(commands[pos]))) return 1;
  long step = 0;
  for (; pos < commands.size() && std::isdigit(static_cast<unsigned char>(commands[pos])); ++pos) {
    step = step * 10 + (commands[pos] - '0');
    // Checked after each digit, so a long run of digits is refused before step can overflow.
    if (step > kLargestStep) Illegal();
  }
  return step;
}

}  // namespace

void RunDrawString(Console& console, std::string_view commands) {
  if (console.display().mode != ScreenMode::kGraphics) Illegal();
  GraphicsState& state = console.graphics();
  bool keep_point = false;
  std::size_t pos = 0;
  while (pos < commands.size()) {
    const char command =
        static_cast<char>(std::toupper(static_cast<unsigned char>(commands[pos++])));
    // Blanks are skipped only before a command letter: in "U 5" the U finds no number and moves
    // one pixel, and the 5 is then an illegal command.
    if (command == ' ' || command == ';') continue;
    if (command == 'N') {
      keep_point = true;
      continue;
    }
    std::int64_t dx = 0, dy = 0;
    switch (command) {
      case 'U':
        dy = -1;
        break;
      case 'D':
        dy = 1;
        break;
      case 'L':
        dx = -1;
        break;
      case 'R':
        dx = 1;
        break;
      default:
        Illegal();
    }
    const std::int64_t step = ReadStep(commands, pos);
    const std::int64_t x = state.current_x + dx * step, y = state.current_y + dy * step;
    DrawLinePixels(console.display(), state.current_x, state.current_y, x, y, state.drawing_colour);
    // From (320, 100), "NR10D5" draws to (330, 100), stays at (320, 100), then draws down to (320,
    // 105) and moves there.
    if (!keep_point) {
      state.current_x = x;
      state.current_y = y;
    }
    // An "N" holds for a single move; it is cleared here and not at the top of the loop, so that
    // blanks may stand between it and its move.
    keep_point = false;
  }
}

}  // namespace slau
