// slau.exe's own stack guard (in place of libssp's): an overrun still ends the process at once,
// and the guard is random; the program needs no system library beyond those it is meant to.

#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/platform/windows/run_program.h"

namespace slau {
namespace {

TEST(WindowsStackGuardTest, AnOverrunEndsTheProcessAsAnOverrunStackBuffer) {
  const std::wstring smasher = std::filesystem::path(SLAU_STACK_SMASHER).wstring();
  constexpr DWORD kStackBufferOverrun = 0xC0000409;
  EXPECT_EQ(RunWindowsProgram(smasher, L"stack"), kStackBufferOverrun);
  EXPECT_EQ(RunWindowsProgram(smasher, L"fortify"), kStackBufferOverrun);
  EXPECT_EQ(RunWindowsProgram(smasher, L"guard"), 1u) << "the guard kept its start value";
}

// The DLLs slau.exe imports, read from its import directory.
std::vector<std::string> ImportedLibraries(const std::filesystem::path& path) {
  std::vector<std::string> names;
  const HMODULE image = LoadLibraryExW(path.c_str(), nullptr, DONT_RESOLVE_DLL_REFERENCES);
  if (image == nullptr) return names;
  const auto* base = reinterpret_cast<const unsigned char*>(image);
  const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
  const auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
  const IMAGE_DATA_DIRECTORY& directory =
      nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
  const auto* entry =
      reinterpret_cast<const IMAGE_IMPORT_DESCRIPTOR*>(base + directory.VirtualAddress);
  for (; entry->Name != 0; ++entry) {
    std::string name(reinterpret_cast<const char*>(base + entry->Name));
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    names.push_back(name);
  }
  FreeLibrary(image);
  std::sort(names.begin(), names.end());
  return names;
}

TEST(WindowsStackGuardTest, TheProgramLoadsNoLibraryThatSlowsItsStart) {
  // ADVAPI32 (libssp's guard) and USER32 each cost a large part of the start under wine.
  EXPECT_EQ(ImportedLibraries(SLAU_BINARY),
            (std::vector<std::string>{"bcrypt.dll", "kernel32.dll", "msvcrt.dll"}));
}

}  // namespace
}  // namespace slau
