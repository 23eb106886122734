#pragma once
// The window console, from its module: loaded only when a run asks for a window.

#include <memory>
#include <string>

#include "console/platform.h"

namespace slau {

// Loads the window module and opens the window; nullptr and a one-line reason in error when
// this build has no window, the module cannot be loaded or the window cannot be opened.
std::unique_ptr<Platform> OpenWindowPlatform(std::string& error);

}  // namespace slau
