#pragma once
// For the sanitizer builds: the leaks of system libraries, not the program's, that a run which
// starts SDL meets (an environment assignment to put before a command).

#include <string>

namespace slau::testing {

inline const std::string kSystemLeakSuppressions =
    "LSAN_OPTIONS=suppressions=" SLAU_SOURCE_DIR
    "/tests/support/lsan_suppressions.txt:print_suppressions=0";

}  // namespace slau::testing
