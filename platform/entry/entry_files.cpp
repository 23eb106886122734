#include "platform/entry/entry_files.h"

#include <vector>

#include "approximation/approximation_workspace.h"
#include "approximation/point_table.h"
#include "console/display.h"
#include "console/text/keys.h"
#include "linear/system_table.h"
#include "platform/entry/data_file.h"
#include "platform/entry/number_keys.h"
#include "platform/messages/messages.h"

namespace slau {
namespace {

// A number field takes characters up to the last column of its row.
long FieldWidth(long first_column) {
  return kScreenColumns - first_column + 1;
}

// Where column j of an equation is typed: in the window as it stands while the entry types it.
long SystemCellColumn(long column) {
  return CellStartColumn(column, EntryWindowFirst(column));
}

// The keys of one number and of the Enter that ends it; false with the reason when its text
// does not fit the field.
bool AddNumberKeys(float value, const std::string& written, long first_column,
                   const std::string& field, std::vector<Text>& keys, std::string& reason) {
  const std::string text = ShortestNumberText(value);
  const long width = FieldWidth(first_column);
  if (static_cast<long>(text.size()) > width) {
    reason = messages::TooLongForField(written, text, width, field);
    return false;
  }
  for (const char c : text) keys.emplace_back(1, c);
  keys.emplace_back(kEnterKey);
  return true;
}

void PushAll(const std::vector<Text>& from, KeyQueue& keys) {
  for (const Text& key : from) keys.Push(key);
}

// Whether the row may follow the equations read before it: the first sets the number of
// unknowns, each other has as many numbers, and there are no more equations than unknowns.
bool FitsAsEquation(const DataRow& row, const std::vector<DataRow>& equations,
                    std::string& reason) {
  const std::size_t found = row.values.size();
  if (equations.empty()) {
    if (found < 2) {
      reason = messages::EquationTooShort(found);
      return false;
    }
    if (found > static_cast<std::size_t>(kMostEquations) + 1) {
      reason = messages::TooManyUnknowns(found, kMostEquations);
      return false;
    }
  } else if (found != equations.front().values.size()) {
    reason =
        messages::EquationNumbers(found, equations.front().values.size(), equations.front().line);
    return false;
  }
  const std::size_t order = found - 1;
  if (equations.size() == order) {
    reason = messages::TooManyEquations(order);
    return false;
  }
  return true;
}

// The first item of the main menu, then the order, then equation by equation.
bool TypeSystem(const std::vector<DataRow>& equations, long order, const std::string& source,
                std::vector<Text>& typed, std::string& message) {
  typed.emplace_back(kEnterKey);
  for (const char c : std::to_string(order)) typed.emplace_back(1, c);
  typed.emplace_back(kEnterKey);
  for (const DataRow& equation : equations) {
    for (long column = 1; column <= order + 1; ++column) {
      std::string reason;
      const long equation_number = static_cast<long>(&equation - equations.data()) + 1;
      if (!AddNumberKeys(equation.values[column - 1], equation.texts[column - 1],
                         SystemCellColumn(column),
                         messages::SystemCellField(equation_number, column), typed, reason)) {
        message = messages::DataFileLine(source, equation.line, reason);
        return false;
      }
    }
  }
  return true;
}

}  // namespace

bool AddPointsFileKeys(const std::string& path, KeyQueue& keys, std::string& message) {
  const std::string source = messages::PointsFile(path);
  // From the first item of the main menu to the second, into the point table.
  std::vector<Text> typed{Text(kDownKey), Text(kEnterKey)};
  long points = 0;
  const bool read = ReadDataRows(
      path, source,
      [&](const DataRow& row, std::string& reason) {
        if (row.values.size() != 2) {
          reason = messages::PointNumbers(row.values.size());
          return false;
        }
        if (points == kMaxPoints) {
          reason = messages::TooManyPoints(kMaxPoints);
          return false;
        }
        ++points;
        return AddNumberKeys(row.values[0], row.texts[0], PointCellColumn(points, 1),
                             messages::PointXField(points), typed, reason) &&
               AddNumberKeys(row.values[1], row.texts[1], PointCellColumn(points, 2),
                             messages::PointYField(points), typed, reason);
      },
      message);
  if (!read) return false;
  if (points == 0) {
    message = messages::DataFileWhole(source, messages::NoPoints());
    return false;
  }
  // A full table ends the entry by itself; End would answer the question that follows.
  if (points < kMaxPoints) typed.emplace_back(kEndKey);
  PushAll(typed, keys);
  return true;
}

bool AddSystemFileKeys(const std::string& path, KeyQueue& keys, std::string& message) {
  const std::string source = messages::SystemFile(path);
  std::vector<DataRow> equations;
  const bool read = ReadDataRows(
      path, source,
      [&](const DataRow& row, std::string& reason) {
        if (!FitsAsEquation(row, equations, reason)) return false;
        equations.push_back(row);
        return true;
      },
      message);
  if (!read) return false;
  if (equations.empty()) {
    message = messages::DataFileWhole(source, messages::NoEquations());
    return false;
  }
  const long order = static_cast<long>(equations.front().values.size()) - 1;
  if (static_cast<long>(equations.size()) < order) {
    message = messages::DataFileWhole(
        source, messages::TooFewEquations(equations.size(), static_cast<std::size_t>(order)));
    return false;
  }
  std::vector<Text> typed;
  if (!TypeSystem(equations, order, source, typed, message)) return false;
  PushAll(typed, keys);
  return true;
}

}  // namespace slau
