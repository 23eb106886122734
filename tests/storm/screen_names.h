#pragma once
// Names the screen a display shows, from texts that only that screen has, so that a key storm
// can tell which screens its sessions reached.

#include <string>

#include "console/display.h"

namespace slau::storm {

// "" when the display matches no known screen.
std::string ScreenName(const Display& display);

// Every name ScreenName can give.
const char* const* AllScreenNames();

// The message line of a fatal report on the display (UTF-8), or "".
std::string FatalReportLine(const Display& display);

// Whether the console state is one the program can be in; otherwise a description.
std::string InvalidState(const Display& display);

}  // namespace slau::storm
