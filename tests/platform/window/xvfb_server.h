#pragma once
// A private X server (Xvfb) for tests that open a real window, with its screen kept in a file
// (XWD) so that a screenshot needs no other tool, and child processes run against it.

#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace slau::testing {

// Whether Xvfb and xdotool can be run.
bool XvfbAndXdotoolAvailable();

struct Screenshot {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;  // 0xRRGGBB, rows from the top
  std::uint32_t At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

class XvfbServer {
 public:
  // Starts the server on a free display number with one screen of the size, 24-bit colour.
  XvfbServer(int width, int height, const std::string& directory);
  ~XvfbServer();
  XvfbServer(const XvfbServer&) = delete;
  XvfbServer& operator=(const XvfbServer&) = delete;

  bool running() const { return !display_.empty(); }
  const std::string& display() const { return display_; }  // ":N"
  std::optional<Screenshot> TakeScreenshot() const;
  // Runs a shell command with DISPLAY set to this server; returns its standard output.
  std::string Run(const std::string& command, int* status = nullptr) const;

 private:
  pid_t pid_ = -1;
  std::string display_;
  std::string framebuffer_file_;
};

// A child process started with arguments and changes to the environment ("NAME=value" sets,
// "NAME" removes), standard input from /dev/null and its output to a file.
class ChildProcess {
 public:
  ChildProcess(const std::vector<std::string>& arguments,
               const std::vector<std::string>& environment, const std::string& directory,
               const std::string& output_file);
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  // The exit status once it ended within the timeout (128 + n when ended by signal n).
  std::optional<int> Wait(std::chrono::milliseconds timeout);

 private:
  pid_t pid_ = -1;
};

std::string ShellQuote(const std::string& text);

}  // namespace slau::testing
