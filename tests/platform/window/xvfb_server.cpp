/*
 * Runs Xvfb and test programs as forked children and reads the server's screen from a file. The
 * server's constructor learns the display number through a pipe; the DISPLAY value and framebuffer
 * path made from it are what Run and TakeScreenshot work with. In both process classes a positive
 * pid_ means a child that still has to be reaped, and the destructors signal and wait only then.
 */
#include "tests/platform/window/xvfb_server.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <thread>

namespace slau::testing {
namespace {

bool CanRun(const std::string& program) {
  return std::system(("command -v " + program + " >/dev/null 2>&1").c_str()) == 0;
}

// The pointers lead into the caller's strings, so that vector must outlive them unchanged. The
// closing null is how exec finds the end of the list.
std::vector<char*> ArgumentPointers(std::vector<std::string>& arguments) {
  std::vector<char*> pointers;
  for (std::string& argument : arguments) pointers.push_back(argument.data());
  pointers.push_back(nullptr);
  return pointers;
}

std::uint32_t BigEndian32(const std::string& bytes, std::size_t at) {
  std::uint32_t value = 0;
  // Without the cast a byte of 0x80 or more could be sign-extended where char is signed, and would
  // set all the higher bits.
  for (int i = 0; i < 4; ++i) value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

// The component under the mask, as 0..255.
std::uint32_t Component(std::uint32_t pixel, std::uint32_t mask) {
  // A zero mask has no lowest bit to find, and would make the division below one by zero.
  if (mask == 0) return 0;
  int shift = 0;
  while (((mask >> shift) & 1) == 0) ++shift;
  // Scaling by the largest value makes narrow masks reach 255: for 0xF800 the shift is 11 and
  // largest is 31, so a component of 31 gives 255 and 15 gives 123.
  const std::uint32_t largest = mask >> shift;
  return ((pixel & mask) >> shift) * 255 / largest;
}

}  // namespace

bool XvfbAndXdotoolAvailable() {
  return CanRun("Xvfb") && CanRun("xdotool");
}

std::string ShellQuote(const std::string& text) {
  std::string quoted = "'";
  // A single quote cannot stand inside single quotes, so the string is closed, an escaped quote
  // added and the string opened again: it's becomes 'it'\''s'.
  for (const char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

XvfbServer::XvfbServer(int width, int height, const std::string& directory) {
  int channel[2];
  if (pipe(channel) != 0) return;
  const std::string log = directory + "/xvfb.log";
  std::vector<std::string> arguments = {
      "Xvfb",      "-displayfd", std::to_string(channel[1]),
      "-screen",   "0",          std::to_string(width) + "x" + std::to_string(height) + "x24",
      "-nolisten", "tcp",        "-fbdir",
      directory,   "-noreset"};
  pid_ = fork();
  if (pid_ == 0) {
    close(channel[0]);
    const int output = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (output >= 0) {
      dup2(output, STDOUT_FILENO);
      dup2(output, STDERR_FILENO);
    }
    setpgid(0, 0);  // keeps the terminal's signals to the test
    auto pointers = ArgumentPointers(arguments);
    execvp("Xvfb", pointers.data());
    // _exit skips the exit handlers and stdio buffers that the child copied from the test process.
    _exit(127);
  }
  // While the parent held this end open, a server that died early would not give end of file on
  // the pipe.
  close(channel[1]);
  // The server writes its display number when it is ready for clients.
  std::string number;
  pollfd ready{channel[0], POLLIN, 0};
  // The ten seconds apply to each byte, not to the whole number. "99" and a newline give ":99";
  // with no digits display_ stays empty and running() is false.
  while (pid_ > 0 && poll(&ready, 1, 10000) > 0) {
    char c = 0;
    if (read(channel[0], &c, 1) != 1 || c == '\n') break;
    number += c;
  }
  close(channel[0]);
  if (!number.empty()) {
    display_ = ":" + number;
    framebuffer_file_ = directory + "/Xvfb_screen0";
  }
}

XvfbServer::~XvfbServer() {
  // kill with -1 would signal every process the user may signal, so a failed start must stop here.
  if (pid_ <= 0) return;
  kill(pid_, SIGTERM);
  waitpid(pid_, nullptr, 0);
}

std::optional<Screenshot> XvfbServer::TakeScreenshot() const {
  std::ifstream file(framebuffer_file_, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  // This covers the 25 fields read below, and a file that could not be opened, which reads as
  // empty.
  if (bytes.size() < 100) return std::nullopt;
  // The XWD header: 25 big-endian 32-bit fields, then the colour map, then the pixels.
  const auto field = [&](int index) {
    return BigEndian32(bytes, static_cast<std::size_t>(index) * 4);
  };
  const std::uint32_t header_size = field(0);
  const bool least_significant_first = field(7) == 0;
  const std::uint32_t bits_per_pixel = field(11);
  const std::uint32_t bytes_per_line = field(12);
  const std::uint32_t masks[3] = {field(14), field(15), field(16)};
  const std::uint32_t colour_count = field(19);
  Screenshot shot;
  shot.width = static_cast<int>(field(4));
  shot.height = static_cast<int>(field(5));
  // Each colour map entry takes 12 bytes: a header of 160 bytes and 256 colours put the first
  // pixel at 3232.
  const std::size_t start = header_size + colour_count * 12;
  if (bits_per_pixel != 32 || start + std::size_t{bytes_per_line} * shot.height > bytes.size()) {
    return std::nullopt;
  }
  shot.pixels.reserve(static_cast<std::size_t>(shot.width) * shot.height);
  for (int y = 0; y < shot.height; ++y) {
    for (int x = 0; x < shot.width; ++x) {
      // Rows are bytes_per_line apart, which may be more than width * 4 when they are padded.
      const std::size_t at = start + static_cast<std::size_t>(y) * bytes_per_line + x * 4;
      std::uint32_t pixel = 0;
      for (int i = 0; i < 4; ++i) {
        const std::uint32_t byte = static_cast<unsigned char>(bytes[at + i]);
        pixel |= least_significant_first ? byte << (8 * i) : byte << (8 * (3 - i));
      }
      shot.pixels.push_back((Component(pixel, masks[0]) << 16) | (Component(pixel, masks[1]) << 8) |
                            Component(pixel, masks[2]));
    }
  }
  return shot;
}

std::string XvfbServer::Run(const std::string& command, int* status) const {
  const std::string line = "DISPLAY=" + display_ + " LC_ALL=C.UTF-8 " + command;
  std::FILE* pipe = popen(line.c_str(), "r");
  std::string output;
  if (pipe == nullptr) return output;
  char buffer[4096];
  std::size_t count = 0;
  while ((count = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) output.append(buffer, count);
  const int result = pclose(pipe);
  if (status) *status = WIFEXITED(result) ? WEXITSTATUS(result) : -1;
  return output;
}

ChildProcess::ChildProcess(const std::vector<std::string>& arguments,
                           const std::vector<std::string>& environment,
                           const std::string& directory, const std::string& output_file) {
  std::vector<std::string> args = arguments;
  std::vector<std::string> env = environment;
  pid_ = fork();
  // The parent leaves here, also when fork failed with -1; all that follows runs in the child.
  if (pid_ != 0) return;
  // Changing folder first makes a relative output_file, and a relative program path, start from
  // directory.
  if (chdir(directory.c_str()) != 0) _exit(126);
  const int input = open("/dev/null", O_RDONLY);
  const int output = open(output_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (input < 0 || output < 0) _exit(126);
  dup2(input, STDIN_FILENO);
  dup2(output, STDOUT_FILENO);
  dup2(output, STDERR_FILENO);
  setpgid(0, 0);
  for (std::string& setting : env) {
    if (setting.find('=') == std::string::npos) {
      unsetenv(setting.c_str());
    } else {
      // putenv keeps the pointer itself, so env has to stay alive until execv.
      putenv(setting.data());
    }
  }
  auto pointers = ArgumentPointers(args);
  execv(pointers[0], pointers.data());
  _exit(127);
}

ChildProcess::~ChildProcess() {
  if (pid_ <= 0) return;
  kill(pid_, SIGKILL);
  waitpid(pid_, nullptr, 0);
}

std::optional<int> ChildProcess::Wait(std::chrono::milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  while (pid_ > 0) {
    int status = 0;
    const pid_t done = waitpid(pid_, &status, WNOHANG);
    if (done == pid_) {
      // Once reaped, the number may be given to another process; -1 keeps the destructor from
      // killing that one.
      pid_ = -1;
      return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    // The child is looked at before the clock, so a zero timeout still checks once. After a
    // timeout it runs on and Wait can be called again.
    if (std::chrono::steady_clock::now() >= deadline) return std::nullopt;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return std::nullopt;
}

}  // namespace slau::testing
