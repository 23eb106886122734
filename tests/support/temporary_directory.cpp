#include "tests/support/temporary_directory.h"

#include <random>
#include <string>

namespace slau::testing {

TemporaryDirectory::TemporaryDirectory() : previous_(std::filesystem::current_path()) {
  // A new folder of a random name; create_directory says whether it was there already.
  std::random_device random;
  do {
    path_ = std::filesystem::temp_directory_path() / ("slau-test-" + std::to_string(random()));
  } while (!std::filesystem::create_directory(path_));
  std::filesystem::current_path(path_);
}

TemporaryDirectory::~TemporaryDirectory() {
  // Leaves the directory before deleting it; a failed removal is ignored.
  std::filesystem::current_path(previous_);
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace slau::testing
