/*
 * Tells screens apart by searching the display's rows for known texts, compared as code page 866
 * bytes. ScreenName settles graphics mode first and then tries the patterns in order, while
 * FatalReportLine finds a report's message from the position of its prompt. InvalidState looks
 * only at the mode, window and cursor, not at the texts. A name added to the patterns must also go
 * into kNames, or the storm's table leaves it out.
 */
#include "tests/storm/screen_names.h"

#include <string_view>

#include "console/text/cp866.h"

namespace slau::storm {
namespace {

struct Pattern {
  const char* name;
  int row;  // 0: any row
  std::string_view text;
};

// Most specific first: the first pattern found names the screen.
const Pattern kPatterns[] = {
    {"fatal report", 0, "Hit any key to return to system"},
    {"farewell", 25, "Press any key to continue..."},
    {"main menu", 21, "ВЫБЕРИТЕ ПРОГРАММУ"_cp},
    {"linear: roots", 0, "Press any key to exit."},
    {"linear: no solution", 0, "Система не имеет решения"_cp},
    {"linear: correction question", 22, "Будем корректировать коэффициенты"_cp},
    {"linear: entry", 1, "РЕШЕНИЕ СИСТЕМЫ ЛИНЕЙНЫХ"_cp},
    {"approximation: correction question", 22, "Будем корректировать данные"_cp},
    {"approximation: order refused", 22, "Не надо использовать порядок"_cp},
    {"approximation: too many coefficients", 22, "Коэффициентов в многочлене больше"_cp},
    {"approximation: confirmation", 22, "Правильно (Y/N)"_cp},
    {"approximation: results menu", 0, " Коррекция "_cp},
    {"approximation: correction", 0, " Корректируем - "_cp},
    {"approximation: A0 question", 4, "= 0 (Y/N) ?"_cp},
    {"approximation: deviation question", 4, "отн. или абс. (O/A) ?"_cp},
    {"approximation: order question", 4, " Порядок многочлена - "_cp},
    {"approximation: point entry", 1, "АПРОКСИМАЦИЯ ДАННЫХ"_cp},
};

// The storm looks up its counts by these strings, so they must match the names ScreenName returns
// letter for letter. The two graph names come from its graphics branch, the others from kPatterns.
// The null pointer ends the list for callers, who get no length.
const char* const kNames[] = {
    "graph",
    "graph: new or previous question",
    "fatal report",
    "farewell",
    "main menu",
    "linear: roots",
    "linear: no solution",
    "linear: correction question",
    "linear: entry",
    "approximation: correction question",
    "approximation: order refused",
    "approximation: too many coefficients",
    "approximation: confirmation",
    "approximation: results menu",
    "approximation: correction",
    "approximation: A0 question",
    "approximation: deviation question",
    "approximation: order question",
    "approximation: point entry",
    nullptr,
};

// Gives one byte per cell, blanks included, so byte i belongs to column i + 1.
std::string RowBytes(const Display& display, int row) {
  std::string bytes;
  for (int column = 1; column <= kScreenColumns; ++column) {
    bytes += static_cast<char>(display.At(row, column).character);
  }
  return bytes;
}

}  // namespace

std::string ScreenName(const Display& display) {
  // One element more than there are rows, so that the index is the row number from 1; rows[0]
  // stays empty.
  std::string rows[kScreenRows + 1];
  for (int row = 1; row <= kScreenRows; ++row) rows[row] = RowBytes(display, row);
  // In graphics mode the cells still hold the characters last written into the text cells.
  if (display.mode == ScreenMode::kGraphics) {
    for (int row = 1; row <= kScreenRows; ++row) {
      if (rows[row].find("новый или предыдущий"_cp) != std::string::npos) {
        return "graph: new or previous question";
      }
    }
    return "graph";
  }
  // Patterns form the outer loop, so their order decides and not the height on the screen. With
  // the row 22 correction question and the row 1 heading both visible, the question names the
  // screen.
  for (const Pattern& pattern : kPatterns) {
    for (int row = 1; row <= kScreenRows; ++row) {
      if (pattern.row != 0 && pattern.row != row) continue;
      if (rows[row].find(pattern.text) != std::string::npos) return pattern.name;
    }
  }
  return "";
}

std::string FatalReportLine(const Display& display) {
  // The message stands two rows above the prompt, so a prompt on row 12 gives row 10. Starting at
  // 3 keeps row - 2 on the screen.
  for (int row = 3; row <= kScreenRows; ++row) {
    if (RowBytes(display, row).find("Hit any key to return to system") == std::string::npos)
      continue;
    // The row comes padded to full width; the loop after this strips the trailing blanks, so equal
    // messages count as one.
    std::string line = Utf8FromCp866(RowBytes(display, row - 2));
    while (!line.empty() && line.back() == ' ') line.pop_back();
    return line;
  }
  return "";
}

const char* const* AllScreenNames() {
  return kNames;
}

std::string InvalidState(const Display& display) {
  if (display.mode != ScreenMode::kText && display.mode != ScreenMode::kGraphics) {
    return "unknown screen mode";
  }
  // Together the three tests also keep the top within the screen and the bottom at 1 or more.
  if (display.window_top < 1 || display.window_bottom > kScreenRows ||
      display.window_top > display.window_bottom) {
    return "text window " + std::to_string(display.window_top) + ".." +
           std::to_string(display.window_bottom);
  }
  // One past the last column is accepted as a valid position.
  if (display.cursor_column < 1 || display.cursor_column > kScreenColumns + 1) {
    return "cursor column " + std::to_string(display.cursor_column);
  }
  const int row = display.cursor_row;
  // The bottom screen row is accepted even when the window ends above it.
  if (row != kScreenRows && (row < display.window_top || row > display.window_bottom)) {
    return "cursor row " + std::to_string(row) + " outside the window";
  }
  return "";
}

}  // namespace slau::storm
