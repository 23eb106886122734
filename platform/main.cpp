// slau: picks the realisation of the console from the command line, then runs the program.

#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "console/display_dump.h"
#include "console/key_notation.h"
#include "platform/common/command_line.h"
#include "platform/common/key_recorder.h"
#include "platform/common/png_dump.h"
#include "platform/common/scripted_keys.h"
#include "platform/headless/headless_platform.h"
#include "platform/terminal/terminal_platform.h"
#include "platform/window/window_platform.h"
#include "shell/program.h"
#include "shell/run_program.h"

namespace {

constexpr int kUsageStatus = 2;

int Refuse(const std::string& reason) {
  std::cerr << "slau: " << reason << '\n';
  return kUsageStatus;
}

bool ReadKeySource(const slau::KeySource& source, std::string& notation, std::string& error) {
  if (!source.is_file) {
    notation += source.text;
    return true;
  }
  if (source.text == "-") {
    notation.append(std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>());
    return true;
  }
  std::ifstream file(source.text, std::ios::binary);
  if (!file) {
    error = "cannot read key file " + source.text;
    return false;
  }
  notation.append(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
  return true;
}

void WriteDump(const std::string& path, const slau::Display& display) {
  const std::string dump = slau::DumpDisplay(display);
  if (path.empty()) {
    std::fwrite(dump.data(), 1, dump.size(), stdout);
    std::fflush(stdout);
    return;
  }
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file << dump;
  if (!file) std::cerr << "slau: cannot write dump " << path << '\n';
}

bool HasGraphicalDisplay() {
  const char* x_display = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  return (x_display && *x_display) || (wayland && *wayland);
}

}  // namespace

int main(int argc, char** argv) {
  std::string error;
  const auto line = slau::ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc), error);
  if (!line) return Refuse(error);
  if (line->help) {
    std::cout << slau::kUsage;
    return 0;
  }
  if (line->version) {
    std::cout << "slau " << SLAU_VERSION << '\n';
    return 0;
  }

  std::string notation;
  for (const slau::KeySource& source : line->keys) {
    if (!ReadKeySource(source, notation, error)) return Refuse(error);
  }
  const auto keys = slau::ParseKeyNotation(notation, error);
  if (!keys) return Refuse(error);

  // Opened before any console starts, so that a bad path stops the run with nothing drawn.
  std::FILE* record_file = nullptr;
  if (!line->record_path.empty()) {
    record_file = std::fopen(line->record_path.c_str(), "we");
    if (!record_file) return Refuse("cannot write " + line->record_path);
  }

  std::unique_ptr<slau::Platform> base;
  slau::ConsoleChoice choice = line->console;
  if (choice == slau::ConsoleChoice::kDefault) {
    choice = isatty(STDIN_FILENO) ? slau::ConsoleChoice::kTerminal : slau::ConsoleChoice::kWindow;
  }
  switch (choice) {
    case slau::ConsoleChoice::kHeadless:
      base = std::make_unique<slau::HeadlessPlatform>(
          [path = line->dump_path, png_path = line->dump_png_path](const slau::Display& display) {
            WriteDump(path, display);
            std::string png_error;
            if (!png_path.empty() && !slau::WriteDisplayPng(display, png_path, png_error)) {
              std::cerr << "slau: " << png_error << '\n';
            }
          });
      break;
    case slau::ConsoleChoice::kTerminal:
      base = slau::CreateTerminalPlatform(error);
      if (!base) return Refuse(error);
      break;
    case slau::ConsoleChoice::kWindow:
    case slau::ConsoleChoice::kDefault:
      if (line->console == slau::ConsoleChoice::kDefault && !HasGraphicalDisplay()) {
        return Refuse("standard input is not a terminal and there is no graphical display");
      }
      base = slau::CreateWindowPlatform(error);
      if (!base) return Refuse(error);
      break;
  }

  slau::ScriptedKeys scripted(*base, *keys);
  std::unique_ptr<slau::KeyRecorder> recorder;
  slau::Platform* platform = &scripted;
  if (record_file) {
    recorder = std::make_unique<slau::KeyRecorder>(scripted, record_file);
    platform = recorder.get();
  }

  auto program = std::make_unique<slau::Program>(*platform);
  return slau::RunProgram(*program);
}
