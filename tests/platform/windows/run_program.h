#pragma once
// Starts a program with its arguments, as the command line of cmd would, and waits for it.

#include <windows.h>

#include <string>

namespace slau {

// The program's exit status; 1000 + the system's error when it could not be started.
DWORD RunWindowsProgram(const std::wstring& program, const std::wstring& arguments);

}  // namespace slau
