#pragma once
// Files of numbers as students keep their measurements: one row a line, typed by hand or saved
// by a spreadsheet as CSV.
//
// Fields are separated by tabs or semicolons (where a comma is then the decimal sign, as a
// spreadsheet in a Russian locale writes), else by commas, else by blanks. Blank lines, lines
// starting with "#" and a first line without any number (a header) are skipped; a field in
// double quotes keeps its separators. Every number is the single nearest to it.

#include <functional>
#include <string>
#include <vector>

namespace slau {

struct DataRow {
  long line = 0;  // 1-based
  std::vector<float> values;
  std::vector<std::string> texts;  // the numbers as the file writes them
};

// Lines longer than this are refused: no row of numbers needs it, and memory stays bounded.
inline constexpr std::size_t kLongestDataLine = 65536;

// Hands each row to take, in order, until the end of the file or until take gives false with a
// reason. False with a one-line message (naming source, the line and the reason) when take or
// a line refused, or when the file could not be read. "-" is standard input.
bool ReadDataRows(const std::string& path, const std::string& source,
                  const std::function<bool(const DataRow& row, std::string& reason)>& take,
                  std::string& message);

}  // namespace slau
