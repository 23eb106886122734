// Terminal storm: the program in the terminal, in tmux, under seeded random bytes of every kind a
// terminal may send (keys, replies, reports, unknown and cut-short sequences, invalid UTF-8,
// noise), with resizes, session after session. Each session records its keys; at its end the
// program must still be running and idle, or have ended as the program does (0, or 1 after the
// fatal report), and its screen must be the screen of the headless replay of the record.
// Usage: terminal_storm [--seed N|random] [--seconds S] [--session-seconds S]

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/terminal/terminal_colours.h"
#include "tests/platform/terminal/tmux/tmux_session.h"
#include "tests/support/temporary_directory.h"

namespace slau::testing {
namespace {

using Clock = std::chrono::steady_clock;

struct Options {
  std::uint64_t seed = 1;
  double seconds = 30;
  double session_seconds = 4;
};

std::string Pick(std::mt19937_64& random, const std::vector<std::string>& choices) {
  return choices[std::uniform_int_distribution<std::size_t>(0, choices.size() - 1)(random)];
}

int Number(std::mt19937_64& random, int low, int high) {
  return std::uniform_int_distribution<int>(low, high)(random);
}

// Bytes that the terminal's line discipline turns into signals or flow control (Ctrl+C, Ctrl+\,
// Ctrl+Z, Ctrl+Q, Ctrl+S) are left out: they would end, stop or freeze the program by design.
bool SignalsOrFlow(unsigned char byte) {
  return byte == 0x03 || byte == 0x1C || byte == 0x1A || byte == 0x11 || byte == 0x13;
}

std::string Noise(std::mt19937_64& random, int count) {
  std::string bytes;
  while (static_cast<int>(bytes.size()) < count) {
    const auto byte = static_cast<unsigned char>(Number(random, 0, 255));
    if (!SignalsOrFlow(byte)) bytes += static_cast<char>(byte);
  }
  return bytes;
}

std::string Printable(std::mt19937_64& random, int count) {
  std::string bytes;
  for (int i = 0; i < count; ++i) bytes += static_cast<char>(Number(random, 0x20, 0x7E));
  return bytes;
}

std::string Parameters(std::mt19937_64& random) {
  std::string text;
  const int count = Number(random, 0, 4);
  for (int i = 0; i < count; ++i) {
    if (i > 0) text += ';';
    text += std::to_string(Number(random, 0, i == 0 ? 300 : 40));
  }
  return text;
}

// One thing a terminal may send.
std::string Piece(std::mt19937_64& random) {
  static const std::vector<std::string> kKeys = {
      "\x1b[A", "\x1b[B", "\x1b[C", "\x1b[D",   "\x1bOA",   "\x1bOB",   "\x1b[F",   "\x1b[4~",
      "\x1bOF", "\r",     "\r",     "\n",       "0",        "1",        "2",        "3",
      "5",      "9",      ".",      "-",        "E",        "/",        "y",        "Y",
      "n",      "N",      "a",      "o",        "p",        "P",        "x",        "\x7f",
      "\t",     "\x1b[H", "\x1bOP", "\x1b[15~", "\xD0\xAF", "\xD1\x82", "\xD0\xBD", "\xE2\x96\x91"};
  static const std::vector<std::string> kInvalid = {
      "\x80",         "\x9b", "\xc0\x80",         "\xd0",         "\xe2\x82",
      "\xed\xa0\x80", "\xff", "\xf4\x90\x80\x80", "\xe0\x80\xaf", "\xc2"};
  switch (Number(random, 0, 19)) {
    case 0:
    case 1:
    case 2:
    case 3:
    case 4:
    case 5:
    case 6:
      return Pick(random, kKeys);
    case 7:
      return "\x1b";  // Esc alone
    case 8:
      return Noise(random, Number(random, 1, 8));
    case 9:
      return Pick(random, kInvalid);
    case 10:  // a control sequence the program does not use
      return "\x1b[" + std::string(Number(random, 0, 1) ? "?" : "") + Parameters(random) +
             static_cast<char>(Number(random, 0x40, 0x7E));
    case 11:  // a string: OSC, DCS, APC, PM or SOS, ended by ST or BEL
      return "\x1b" + Pick(random, {"]", "P", "_", "^", "X"}) +
             Printable(random, Number(random, 0, 300)) + Pick(random, {"\x1b\\", "\x07"});
    case 12:  // mouse reports
      return Number(random, 0, 1) ? "\x1b[M" + Noise(random, 3)
                                  : "\x1b[<" + Parameters(random) + Pick(random, {"M", "m"});
    case 13:  // bracketed paste, focus events
      return Pick(random, {"\x1b[200~", "\x1b[201~", "\x1b[I", "\x1b[O"});
    case 14:  // the replies to the program's question, and reports nobody asked for
      return Pick(random, {"\x1b[?62;22c", "\x1b[?62;4;22c", "\x1b[6;16;8t", "\x1b[12;40R",
                           "\x1b_Gi=31;OK\x1b\\", "\x1b[>41;380;0c", "\x1b[8;25;80t"});
    case 15: {  // a sequence cut short
      const std::string whole = "\x1b[" + Parameters(random) + "~";
      return whole.substr(0, static_cast<std::size_t>(Number(random, 1, whole.size() - 1)));
    }
    case 16:
      return "\x1b]0;" + Printable(random, Number(random, 0, 40));  // a title cut short
    case 17:
      return "\x1b[[" + std::string(1, static_cast<char>(Number(random, 'A', 'Z')));
    default:
      return Pick(random, kKeys) + Pick(random, kKeys);
  }
}

std::string ReadFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::stringstream stream(text);
  for (std::string line; std::getline(stream, line);) lines.push_back(line);
  return lines;
}

// The UTF-8 characters of a dump row.
std::vector<std::string> Characters(const std::string& row) {
  std::vector<std::string> characters;
  for (std::size_t i = 0; i < row.size();) {
    const unsigned char lead = static_cast<unsigned char>(row[i]);
    const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    characters.push_back(row.substr(i, length));
    i += length;
  }
  return characters;
}

// Differences between the terminal's screen and the headless dump; empty when they are the same.
// A graphics screen is told by its mode only.
std::string Compare(const Screen& screen, const std::string& cursor, const std::string& dump) {
  const std::vector<std::string> lines = Lines(dump);
  if (lines.empty()) return "no dump";
  if (lines[0].starts_with("mode=graphics")) return "";
  if (lines.size() < 1 + 2 * 25) return "a short dump";
  std::string differences;
  for (int row = 1; row <= 25; ++row) {
    const std::vector<std::string> characters = Characters(lines[row]);
    const std::string& attributes = lines[25 + row];
    for (int column = 1; column <= 80; ++column) {
      const ScreenCell& cell = screen.At(row, column);
      const int attribute = std::stoi(attributes.substr(2 * (column - 1), 2), nullptr, 16);
      std::string character = characters.at(column - 1);
      if (character == "\xC2\xA0") character = " ";
      const bool same = cell.character == character &&
                        cell.foreground == kPcColour256[attribute & 15] &&
                        cell.background == kPcColour256[(attribute >> 4) & 7] &&
                        cell.blink == ((attribute & 0x80) != 0);
      if (!same && differences.size() < 2000) {
        differences += "row " + std::to_string(row) + " column " + std::to_string(column) +
                       ": terminal '" + cell.character + "' " + std::to_string(cell.foreground) +
                       "/" + std::to_string(cell.background) + ", replay '" + character + "' " +
                       std::to_string(attribute) + "\n";
      }
    }
  }
  int row = 0, column = 0, shown = 0;
  if (std::sscanf(lines[0].c_str(), "mode=text cursor=%d,%d shown=%d", &row, &column, &shown) ==
      3) {
    const std::string expected = std::to_string(row) + "," + std::to_string(std::min(column, 80)) +
                                 (shown ? " shown" : " hidden");
    if (cursor != expected) differences += "cursor " + cursor + ", replay " + expected + "\n";
  }
  return differences;
}

long CpuTicks(int pid) {
  std::ifstream file("/proc/" + std::to_string(pid) + "/stat");
  std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  const std::size_t end = text.rfind(')');
  if (end == std::string::npos) return -1;
  std::stringstream fields(text.substr(end + 2));
  std::string field;
  long ticks = 0;
  for (int i = 3; i <= 15 && fields >> field; ++i) {
    if (i == 14 || i == 15) ticks += std::stol(field);
  }
  return ticks;
}

// One session; returns an empty text when it went as it must, else what went wrong.
std::string RunSession(std::uint64_t seed, double seconds, long& bytes_sent) {
  std::mt19937_64 random(seed);
  TemporaryDirectory directory;
  const std::string record = (directory.path() / "record").string();
  const std::string program =
      ShellQuote(SLAU_BINARY) + " --terminal --record " + ShellQuote(record);
  // How the program ended goes into files: bytes typed after its end would be echoed into any
  // report on the screen.
  const std::string run = "echo $$ >pid; exec env TERM=tmux-256color LC_ALL=C.UTF-8 " + program;
  TmuxSession tmux(
      "trap : INT; sh -c " + ShellQuote(run) +
          "; echo $? >status.new; stty -a >modes; mv status.new status; exec sleep 600",
      directory.path().string());
  const std::filesystem::path status_file = directory.path() / "status";
  tmux.WaitFor([](const Screen& s) { return HasLine(s, "3. Выход."); });
  const auto end = Clock::now() + std::chrono::duration<double>(seconds);
  bool ended = false;
  for (int round = 0; Clock::now() < end && !ended; ++round) {
    std::string bytes;
    const int pieces = Number(random, 1, 6);
    for (int i = 0; i < pieces; ++i) bytes += Piece(random);
    tmux.SendBytes(bytes);
    bytes_sent += static_cast<long>(bytes.size());
    if (Number(random, 0, 40) == 0) tmux.Resize(Number(random, 60, 100), Number(random, 18, 32));
    if (Number(random, 0, 3) == 0) {
      std::this_thread::sleep_for(std::chrono::milliseconds(Number(random, 0, 80)));
    }
    ended = std::filesystem::exists(status_file);
  }
  tmux.Resize(80, 25);
  // Settled: the same screen on captures a while apart, with nothing more typed.
  Screen screen = tmux.WaitForSteady([](const Screen&) { return true; });
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  screen = tmux.WaitForSteady([](const Screen&) { return true; });
  ended = std::filesystem::exists(status_file);

  int replay_status = 0;
  const std::string dump = (directory.path() / "dump").string();
  const std::filesystem::path replay = directory.path() / "replay";  // its picture files
  std::filesystem::create_directory(replay);
  RunCommand("cd " + ShellQuote(replay.string()) + " && " + ShellQuote(SLAU_BINARY) +
                 " --headless --keys-file " + ShellQuote(record) + " --dump " + ShellQuote(dump) +
                 " 2>/dev/null",
             &replay_status);
  if (ended) {
    // The exit item ends the run with the fatal report (no NMG.EXE here): status 1 in both.
    const std::string status = ReadFile(status_file.string());
    if (status != "0\n" && status != "1\n") return "ended with status " + status;
    if (status != std::to_string(replay_status) + "\n") {
      return "ended with status " + status + ", the replay with " + std::to_string(replay_status);
    }
    std::string modes = " " + ReadFile((directory.path() / "modes").string()) + " ";
    for (char& c : modes) {
      if (c == '\n' || c == ';') c = ' ';
    }
    if (!Contains(modes, " icanon ") || !Contains(modes, " echo ")) {
      return "the terminal was not restored:\n" + modes;
    }
    return "";
  }
  const std::string text = tmux.CaptureText();
  const int pid = ProgramPid(directory.path().string());
  const long before = CpuTicks(pid);
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  const long after = CpuTicks(pid);
  if (before < 0 || after < 0) return "the program is gone:\n" + text;
  if (after - before > 5) return "the program is busy while it waits for a key";
  const std::string differences = Compare(screen, tmux.Cursor(), ReadFile(dump));
  if (!differences.empty()) {
    return "the screen differs from the replay of the record:\n" + differences + "record:\n" +
           ReadFile(record);
  }
  return "";
}

int Run(const Options& options) {
  if (!TmuxAvailable()) {
    std::fprintf(stderr, "terminal storm: tmux is not installed\n");
    return 2;
  }
  std::printf("terminal storm: seed %" PRIu64 ", %.0f s\n", options.seed, options.seconds);
  std::fflush(stdout);
  const auto end = Clock::now() + std::chrono::duration<double>(options.seconds);
  long sessions = 0, bytes = 0;
  for (std::uint64_t session = 0; Clock::now() < end; ++session) {
    const std::uint64_t session_seed = options.seed * 1000003 + session;
    const std::string failure = RunSession(session_seed, options.session_seconds, bytes);
    ++sessions;
    if (!failure.empty()) {
      std::fprintf(stderr,
                   "terminal storm: seed %" PRIu64 ", session %" PRIu64 " (seed %" PRIu64 "): %s\n",
                   options.seed, session, session_seed, failure.c_str());
      return 1;
    }
  }
  std::printf("terminal storm: %ld sessions, %ld bytes, all as the replays\n", sessions, bytes);
  return 0;
}

}  // namespace
}  // namespace slau::testing

int main(int argc, char** argv) {
  slau::testing::Options options;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string name = argv[i], value = argv[i + 1];
    if (name == "--seed") {
      options.seed = value == "random" ? std::random_device{}() : std::stoull(value);
    } else if (name == "--seconds") {
      options.seconds = std::stod(value);
    } else if (name == "--session-seconds") {
      options.session_seconds = std::stod(value);
    } else {
      std::fprintf(stderr,
                   "usage: terminal_storm [--seed N|random] [--seconds S] "
                   "[--session-seconds S]\n");
      return 2;
    }
  }
  return slau::testing::Run(options);
}
