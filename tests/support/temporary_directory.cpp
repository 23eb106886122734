/*
 * Moves the whole process into a new directory and back again, so nested objects must end in
 * reverse order.
 */
#include "tests/support/temporary_directory.h"

#include <stdlib.h>

#include <string>

namespace slau::testing {

TemporaryDirectory::TemporaryDirectory() : previous_(std::filesystem::current_path()) {
  std::string pattern = (std::filesystem::temp_directory_path() / "slau-test-XXXXXX").string();
  path_ = mkdtemp(pattern.data());
  std::filesystem::current_path(path_);
}

TemporaryDirectory::~TemporaryDirectory() {
  // Leaves the directory before deleting it; a failed removal is ignored.
  std::filesystem::current_path(previous_);
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace slau::testing
