#include "platform/windows/windows_platform.h"

#include "platform/messages/messages.h"

namespace slau {

std::unique_ptr<Platform> CreateWindowsConsolePlatform(std::string& error) {
  error = messages::NotATerminal();
  return nullptr;
}

void RestoreWindowsConsoleNow() {}

}  // namespace slau
