#pragma once
// The console realised in the terminal the program was started from (ncursesw).

#include <memory>
#include <string>

#include "console/platform.h"

namespace slau {

// Opens the terminal; on refusal (no terminal, TERM without cursor addressing, ...) returns
// nullptr and a one-line reason in error.
std::unique_ptr<Platform> CreateTerminalPlatform(std::string& error);

}  // namespace slau
