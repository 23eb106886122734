#pragma once
// The window console is a module of its own (slau-window.so) that the program loads only for a
// window run, so that the terminal and headless runs do not load SDL2 and the libraries it
// brings. These are its entry points, by name, and the tag that ties a module to the program it
// was built with: the two share C++ types, so a module of another build is not taken.

#include <string>

#include "console/platform.h"

namespace slau::window_module {

inline constexpr const char kFileName[] = "slau-window.so";

// const char* slau_window_build_tag(void): the module's BuildTag, asked before anything else.
inline constexpr const char kBuildTagSymbol[] = "slau_window_build_tag";
using BuildTagFunction = const char* (*)();

// Opens the window: a new platform the caller owns, or nullptr and a one-line reason in error.
inline constexpr const char kOpenSymbol[] = "slau_open_window";
using OpenFunction = Platform* (*)(std::string* error);

// What both sides must agree on: the version, the compiler and the layout of what they share.
inline std::string BuildTag(const char* version) {
  return std::string(version) + " " + __VERSION__ + " " + std::to_string(sizeof(Display)) + " " +
         std::to_string(sizeof(std::string));
}

}  // namespace slau::window_module
