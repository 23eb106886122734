#pragma once
// The Windows console: the screen through the console's virtual-terminal sequences in UTF-8,
// the keys from its input events.

#include <memory>
#include <string>

#include "console/platform.h"

namespace slau {

// The console the program was started from; nullptr and a one-line reason when it cannot run
// there (no console, or one without virtual-terminal sequences).
std::unique_ptr<Platform> CreateWindowsConsolePlatform(std::string& error);

// Puts the console's modes and code pages back; safe at any time, even twice.
void RestoreWindowsConsoleNow();

}  // namespace slau
