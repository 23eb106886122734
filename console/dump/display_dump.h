#pragma once
// The plain-text dump of a display that headless runs write and tests read.

#include <string>

#include "console/display.h"

namespace slau {

std::string DumpDisplay(const Display& display);

}  // namespace slau
