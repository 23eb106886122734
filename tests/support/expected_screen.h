#pragma once
// A screen built by hand from the rows, columns, colours and texts a screen is meant to show,
// compared cell by cell with what the program drew.

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "console/display.h"

namespace slau::testing {

class ExpectedScreen {
 public:
  // Every cell blank in the attribute.
  explicit ExpectedScreen(std::uint8_t attribute);
  // The UTF-8 text from row, column in the attribute (cells past column 80 are dropped).
  ExpectedScreen& Put(int row, int column, std::string_view utf8, std::uint8_t attribute);
  // Columns first..last of the row recoloured, characters kept.
  ExpectedScreen& Paint(int row, int first, int last, std::uint8_t attribute);

  // Every cell whose character or attribute differs, one line each (empty when all match).
  std::string Differences(const Display& actual) const;

 private:
  Display display_;
};

}  // namespace slau::testing
