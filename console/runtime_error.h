#pragma once
// How the process ends: a runtime error raised anywhere unwinds to the program's top level,
// which writes the fatal error report; ProcessEnd then carries the exit status (one of
// console/exit_status.h) out of the core.

#include <string>
#include <string_view>

#include "console/exit_status.h"

namespace slau {

inline constexpr std::string_view kIllegalFunctionCall = "Illegal function call";

struct RuntimeError {
  std::string message;  // code page 866
  std::string where;    // the operation that raised it
};

struct ProcessEnd {
  int status = kStatusNormal;
};

// Ends the process with the fatal error report of the message; does not return.
[[noreturn]] inline void FatalError(std::string_view message, std::string_view where) {
  throw RuntimeError{std::string(message), std::string(where)};
}

}  // namespace slau
