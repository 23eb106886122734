#pragma once
// The files the program takes at run time besides itself, found from where the program is
// (/proc/self/exe), never through PATH or the current directory: where an install puts them
// beside its bin folder, or else beside the program in the build tree.

#include <string>

namespace slau {

// The window module; the installed place when it is in neither (for the message).
std::string WindowModulePath();
// The folder of the message catalogues; empty when there is none.
std::string LocaleDirectory();

}  // namespace slau
