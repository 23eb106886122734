/*
 * Parses the key notation, feeds it through a headless platform into a complete program run and
 * copies out the final display, which the cell readers then query by 1-based row and column.
 */
#include "tests/support/session.h"

#include <gtest/gtest.h>

#include <memory>

#include "console/text/cp866.h"
#include "console/text/key_notation.h"
#include "platform/headless/headless_platform.h"
#include "platform/keys/scripted_keys.h"
#include "shell/program.h"
#include "shell/run_program.h"

namespace slau::testing {

SessionResult RunSession(std::string_view key_notation) {
  const auto keys = ParseKeyNotation(key_notation);
  EXPECT_TRUE(keys) << key_notation;
  HeadlessPlatform headless;
  // Notation that fails to parse marks the test as failed without stopping it, and the session
  // then runs with no keys.
  ScriptedKeys scripted(headless, keys ? *keys : std::vector<Text>{});
  auto program = std::make_unique<Program>(scripted);
  SessionResult result;
  result.status = RunProgram(*program);
  result.display = program->console.display();
  return result;
}

std::string RowText(const Display& display, int row) {
  return RowText(display, row, 1, kScreenColumns);
}

std::string RowText(const Display& display, int row, int column, int length) {
  std::string out;
  // Clips at the right edge: a length of 5 from column kScreenColumns gives one glyph.
  for (int c = column; c < column + length && c <= kScreenColumns; ++c) {
    AppendUtf8(out, kCp866Glyphs[display.At(row, c).character]);
  }
  return out;
}

std::uint8_t AttributeAt(const Display& display, int row, int column) {
  return display.At(row, column).attribute;
}

bool RowHasAttribute(const Display& display, int row, int first, int last, std::uint8_t attribute) {
  // An empty range, with first above last, gives true.
  for (int column = first; column <= last; ++column) {
    if (display.At(row, column).attribute != attribute) return false;
  }
  return true;
}

}  // namespace slau::testing
