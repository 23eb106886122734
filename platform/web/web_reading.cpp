#include "platform/web/web_reading.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <string_view>
#include <utility>
#include <vector>

#include "console/numbers/number_parse.h"
#include "console/text/cp866.h"

namespace slau {
namespace {

// The PC's picture glyphs, shades, frames and blocks: drawing, not words.
bool IsDrawing(std::uint8_t code) {
  return code < 0x20 || code == 0x7F || (code >= 0xB0 && code <= 0xDF);
}

bool IsLetter(std::uint8_t code) {
  return (code >= 'A' && code <= 'Z') || (code >= 'a' && code <= 'z') ||
         (code >= 0x80 && code <= 0xAF) || (code >= 0xE0 && code <= 0xF7);
}

// A run of three points or more is a leader of dots, drawing too.
bool IsLeader(const Display& display, int row, int column) {
  const auto dot = [&](int c) {
    return c >= 1 && c <= kScreenColumns && display.At(row, c).character == '.';
  };
  return dot(column) &&
         ((dot(column - 1) && dot(column + 1)) || (dot(column + 1) && dot(column + 2)) ||
          (dot(column - 1) && dot(column - 2)));
}

// Cells first..last (1-based, inclusive) of a row as words: drawing as blanks, runs of blanks
// as one, none at either end.
std::string Spoken(const Display& display, int row, int first, int last) {
  std::string cp866;
  for (int column = first; column <= last; ++column) {
    const std::uint8_t code = display.At(row, column).character;
    const bool drawing = IsDrawing(code) || IsLeader(display, row, column);
    const char shown = drawing ? ' ' : static_cast<char>(code);
    if (shown == ' ' && (cp866.empty() || cp866.back() == ' ')) continue;
    cp866 += shown;
  }
  while (!cp866.empty() && cp866.back() == ' ') cp866.pop_back();
  return Utf8FromCp866(cp866);
}

std::string SpokenRow(const Display& display, int row) {
  return Spoken(display, row, 1, kScreenColumns);
}

bool CellsDiffer(const Display& a, const Display& b, int row, int column) {
  return !(a.At(row, column) == b.At(row, column));
}

bool CharactersDiffer(const Display& a, const Display& b, int row, int column) {
  return a.At(row, column).character != b.At(row, column).character;
}

// Only colours changed: the highlight is the colour of the fewest cells in the changed rows
// among the colours that changed cells took. The item is what those cells show; a bare item
// number ("2.") stands for its whole row.
std::string HighlightedItem(const Display& before, const Display& after,
                            const std::vector<int>& rows) {
  std::map<std::uint8_t, int> count;
  std::map<std::uint8_t, bool> taken;
  for (const int row : rows) {
    for (int column = 1; column <= kScreenColumns; ++column) {
      ++count[after.At(row, column).attribute];
      if (CellsDiffer(before, after, row, column)) taken[after.At(row, column).attribute] = true;
    }
  }
  std::uint8_t highlight = 0;
  int fewest = kScreenRows * kScreenColumns + 1;
  for (const auto& [attribute, _] : taken) {
    if (count[attribute] < fewest) fewest = count[attribute], highlight = attribute;
  }
  for (const int row : rows) {
    int first = 0, last = 0;
    for (int column = 1; column <= kScreenColumns; ++column) {
      if (after.At(row, column).attribute != highlight ||
          !CellsDiffer(before, after, row, column)) {
        continue;
      }
      if (first == 0) first = column;
      last = column;
    }
    if (first == 0) continue;
    bool letters = false;
    for (int column = first; column <= last; ++column) {
      letters = letters || IsLetter(after.At(row, column).character);
    }
    const std::string item = Spoken(after, row, first, last);
    const bool item_number = !letters && !item.empty() && item.back() == '.';
    return item_number ? SpokenRow(after, row) : item;
  }
  return {};
}

// Only cells next to the cursor changed on its row: a key typed into a number field, or taken
// back. The number as it stands now, up to the cursor.
std::optional<std::string> TypedNumber(const Display& before, const Display& after,
                                       const std::vector<int>& rows) {
  if (!after.cursor_shown || rows.size() != 1 || rows[0] != after.cursor_row ||
      before.cursor_row != after.cursor_row) {
    return std::nullopt;
  }
  const int row = rows[0];
  const int low = std::min(before.cursor_column, after.cursor_column) - 1;
  const int high = std::max(before.cursor_column, after.cursor_column);
  for (int column = 1; column <= kScreenColumns; ++column) {
    if (CellsDiffer(before, after, row, column) && (column < low || column > high)) {
      return std::nullopt;
    }
  }
  int first = std::min(after.cursor_column, kScreenColumns + 1);
  while (first > 1 && after.At(row, first - 1).character != ' ') --first;
  return first < after.cursor_column ? Spoken(after, row, first, after.cursor_column - 1)
                                     : std::string{};
}

// The changed cells of a row and the rest of the words they are part of.
std::string ChangedWords(const Display& before, const Display& after, int row) {
  int first = 1, last = kScreenColumns;
  if (before.mode == after.mode) {
    while (first < kScreenColumns && !CellsDiffer(before, after, row, first)) ++first;
    while (last > first && !CellsDiffer(before, after, row, last)) --last;
  }
  const auto in_word = [&](int column) { return after.At(row, column).character != ' '; };
  while (first > 1 && in_word(first) && in_word(first - 1)) --first;
  while (last < kScreenColumns && in_word(last) && in_word(last + 1)) ++last;
  return Spoken(after, row, first, last);
}

// The numbers among the cells of a row, from left to right.
std::vector<float> NumbersOfRow(const Display& display, int row) {
  std::vector<float> numbers;
  std::string token;
  const auto flush = [&] {
    if (token.find_first_of("0123456789") != std::string::npos) {
      numbers.push_back(ParseNumber(token));
    }
    token.clear();
  };
  for (int column = 1; column <= kScreenColumns; ++column) {
    const char c = static_cast<char>(display.At(row, column).character);
    if (std::string_view("0123456789.+-E").find(c) != std::string_view::npos) {
      token += c;
    } else {
      flush();
    }
  }
  flush();
  return numbers;
}

std::string SixDigits(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.6g", value);
  return text;
}

}  // namespace

std::string MirrorRow(const Display& display, int row) {
  std::string cp866;
  for (int column = 1; column <= kScreenColumns; ++column) {
    cp866 += static_cast<char>(display.At(row, column).character);
  }
  while (!cp866.empty() && (cp866.back() == ' ' || cp866.back() == '\0')) cp866.pop_back();
  return Utf8FromCp866(cp866);
}

std::string Announcement(const Display& before, const Display& after) {
  std::vector<int> rows;
  bool characters = before.mode != after.mode;
  for (int row = 1; row <= kScreenRows; ++row) {
    bool changed = before.mode != after.mode;
    for (int column = 1; column <= kScreenColumns && !changed; ++column) {
      changed = CellsDiffer(before, after, row, column);
    }
    if (!changed) continue;
    rows.push_back(row);
    for (int column = 1; column <= kScreenColumns; ++column) {
      characters = characters || CharactersDiffer(before, after, row, column);
    }
  }
  if (rows.empty()) return {};
  if (!characters) return HighlightedItem(before, after, rows);
  if (const auto typed = TypedNumber(before, after, rows)) return *typed;
  std::string said;
  for (const int row : rows) {
    const std::string words = ChangedWords(before, after, row);
    if (words.empty()) continue;
    if (!said.empty()) said += '\n';
    said += words;
  }
  return said;
}

std::optional<std::string> CoefficientRow(const Display& display) {
  constexpr std::string_view kCaption = "Коэффициенты многочлена:"_cp;
  if (display.mode != ScreenMode::kText) return std::nullopt;
  for (std::size_t i = 0; i < kCaption.size(); ++i) {
    if (display.At(19, 2 + static_cast<int>(i)).character !=
        static_cast<std::uint8_t>(kCaption[i])) {
      return std::nullopt;
    }
  }
  return SpokenRow(display, 20);
}

std::optional<GraphRange> GraphRangeOf(const Display& display) {
  if (display.mode != ScreenMode::kGraphics) return std::nullopt;
  const std::vector<float> top = NumbersOfRow(display, 2);
  const std::vector<float> bottom = NumbersOfRow(display, 22);
  const std::vector<float> across = NumbersOfRow(display, 23);
  if (top.size() != 1 || bottom.size() != 1 || across.size() != 2) return std::nullopt;
  // The box spans the points' extent and 5 % of it on either side: 1.1 extents in all.
  const auto inner = [](double low, double high) {
    const double margin = (high - low) / 1.1 * 0.05;
    // What is left of a label's rounding next to the extent is 0.
    const auto near = [&](double value) {
      return std::abs(value) < (high - low) * 1e-6 ? 0.0 : value;
    };
    return std::pair{SixDigits(near(low + margin)), SixDigits(near(high - margin))};
  };
  const auto [x_from, x_to] = inner(across[0], across[1]);
  const auto [y_from, y_to] = inner(bottom[0], top[0]);
  return GraphRange{x_from, x_to, y_from, y_to};
}

}  // namespace slau
