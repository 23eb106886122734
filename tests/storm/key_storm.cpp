// Key storm: runs the whole program in-process on random keys, session after session, and checks
// after every key that the console state is valid and that the program came back for a key in
// time. Crashes, sanitizer reports and failed checks print the session seed; --replay prints that
// session's keys in key notation for `slau --headless --keys-file`.

#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <thread>

#include "console/text/key_notation.h"
#include "shell/program.h"
#include "shell/run_program.h"
#include "tests/storm/screen_names.h"
#include "tests/storm/storm_platform.h"

// Runs sessions one after another until a limit is reached or a console state is invalid, then
// prints the totals and how often each screen was seen. The main loop derives a seed for each
// session and RunSession plays it on a StormPlatform, whose callback checks the display and
// advances g_keys. A watchdog thread reads that counter to detect a hang. g_last_words is filled
// before each session, so that a fatal signal or a sanitizer report can still name the seed to
// replay. The exit status is 0 for a clean run, 1 for an invalid state, 2 for bad options and 3
// for a hang.
extern "C" void __sanitizer_set_death_callback(void (*callback)(void)) __attribute__((weak));

namespace {

using Clock = std::chrono::steady_clock;

struct Options {
  std::uint64_t seed = 1;
  long max_keys = 0;      // 0: no limit
  long max_sessions = 0;  // 0: no limit
  double seconds = 10;    // 0: no limit
  double hang_seconds = 10;
  // Upper bound of a session's key budget. A replay needs the same value as the storm, or it works
  // out a different budget from the same seed.
  long session_keys = 3000;
  bool replay = false;
  std::uint64_t replay_seed = 0;
};

// What a dying process prints: the seed of the session that was running.
char g_last_words[160] = "key storm: died outside a session\n";
// Atomic because the session's thread increments it while the watchdog reads it.
std::atomic<long> g_keys{0};

// Calls write directly on text formatted beforehand, because stdio and memory allocation are not
// allowed in a signal handler.
void PrintLastWords() {
  (void)!write(STDERR_FILENO, g_last_words, std::strlen(g_last_words));
}

// Raises the signal again under its default action, so the process still ends by that signal and
// its parent can see which one it was.
void OnFatalSignal(int signal_number) {
  PrintLastWords();
  signal(signal_number, SIG_DFL);
  raise(signal_number);
}

// Each step can be undone modulo 2^64, so two indexes under one seed never give the same session
// seed. A session's seed also needs no run of the sessions before it.
std::uint64_t SessionSeed(std::uint64_t seed, std::uint64_t index) {
  std::uint64_t z = seed + 0x9E3779B97F4A7C15ull * (index + 1);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

// Gives 1 to session_keys, which must be positive. A seed of 7001 with 3000 session keys gives
// 7001 % 3000 + 1 = 1002. Taking it from the seed alone lets Replay arrive at the same budget.
long SessionBudget(std::uint64_t session_seed, long session_keys) {
  return 1 + static_cast<long>(session_seed % static_cast<std::uint64_t>(session_keys));
}

struct SessionOutcome {
  bool fatal = false;
  std::string report;  // the message line of a fatal report
  bool handed_over = false;
  long keys = 0;
};

// Plays one session and adds its key waits to screens. A non-empty failure tells the caller that
// the callback found an invalid state and cut the session short.
SessionOutcome RunSession(std::uint64_t session_seed, long budget,
                          std::map<std::string, long>& screens, std::string& failure) {
  slau::storm::StormPlatform platform(session_seed, budget, [&](const slau::Display& display) {
    ++g_keys;
    if (const std::string problem = slau::storm::InvalidState(display); !problem.empty()) {
      failure = problem;
      // Leaves the program from inside its request for a key, by the same exception as a spent
      // budget.
      throw slau::storm::SessionOver{};
    }
    ++screens[slau::storm::ScreenName(display)];
  });
  auto program = std::make_unique<slau::Program>(platform);
  SessionOutcome outcome;
  try {
    // When SessionOver arrives here instead of a status, fatal stays false, even if a report was
    // on the screen.
    outcome.fatal = slau::RunProgram(*program) == 1;
  } catch (const slau::storm::SessionOver&) {
  }
  // Reads the display after the run, so program has to be created outside the try block.
  if (outcome.fatal) outcome.report = slau::storm::FatalReportLine(program->console.display());
  outcome.handed_over = platform.handed_over();
  outcome.keys = static_cast<long>(platform.keys().size());
  return outcome;
}

// Uses no callback, which changes nothing in the key sequence: keys and hand-over results are
// drawn from the platform's own generator.
int Replay(const Options& options) {
  slau::storm::StormPlatform platform(options.replay_seed,
                                      SessionBudget(options.replay_seed, options.session_keys), {});
  auto program = std::make_unique<slau::Program>(platform);
  try {
    slau::RunProgram(*program);
  } catch (const slau::storm::SessionOver&) {
  }
  for (const slau::Text& key : platform.keys()) {
    std::fputs(slau::FormatKeyNotation(key).c_str(), stdout);
    if (key == "\r") std::fputc('\n', stdout);
  }
  std::fputc('\n', stdout);
  return 0;
}

// Options come in pairs of name and value, so a last argument without a value is refused, as is an
// unknown name. Base 0 lets the integers be decimal, hexadecimal with 0x, or octal.
bool ParseOptions(int argc, char** argv, Options& options) {
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    const char* value = i + 1 < argc ? argv[i + 1] : nullptr;
    if (!value) return false;
    ++i;
    if (arg == "--seed") {
      if (std::strcmp(value, "random") == 0) {
        // The multiplication copies the first 32-bit draw a into both halves, and the second draw
        // b is xored into the low one, giving a above a ^ b.
        options.seed = std::random_device{}() * 0x100000001ull ^ std::random_device{}();
      } else {
        options.seed = std::strtoull(value, nullptr, 0);
      }
    } else if (arg == "--keys") {
      options.max_keys = std::strtol(value, nullptr, 0);
    } else if (arg == "--sessions") {
      options.max_sessions = std::strtol(value, nullptr, 0);
    } else if (arg == "--seconds") {
      options.seconds = std::strtod(value, nullptr);
    } else if (arg == "--hang-seconds") {
      options.hang_seconds = std::strtod(value, nullptr);
    } else if (arg == "--session-keys") {
      // Kept at 1 or more because SessionBudget divides by it.
      options.session_keys = std::max(1L, std::strtol(value, nullptr, 0));
    } else if (arg == "--replay") {
      options.replay = true;
      options.replay_seed = std::strtoull(value, nullptr, 0);
    } else {
      return false;
    }
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!ParseOptions(argc, argv, options)) {
    std::fprintf(stderr,
                 "usage: key_storm [--seed N|random] [--keys N] [--sessions N] [--seconds S]\n"
                 "                 [--hang-seconds S] [--session-keys N] [--replay SESSION_SEED]\n"
                 "The storm stops at the first limit reached; 0 is no limit.\n");
    return 2;
  }
  if (options.replay) return Replay(options);

  for (const int signal_number : {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL}) {
    signal(signal_number, OnFatalSignal);
  }
  // The weak symbol is null when no sanitizer runtime is linked in, so it is tested before the
  // call.
  if (__sanitizer_set_death_callback) __sanitizer_set_death_callback(PrintLastWords);
  std::printf("key storm: seed %" PRIu64 "\n", options.seed);
  // Flushed now because a process that dies, or ends through _Exit, would lose buffered output and
  // the seed with it.
  std::fflush(stdout);

  // A loop that never asks for a key again is a hang: the watchdog ends the process.
  std::atomic<bool> done{false};
  std::thread watchdog([&] {
    // No key count is negative, so the first pass always starts the clock afresh.
    long seen = -1;
    auto since = Clock::now();
    while (!done) {
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
      const long now_keys = g_keys.load();
      if (now_keys != seen) {
        seen = now_keys;
        since = Clock::now();
      } else if (std::chrono::duration<double>(Clock::now() - since).count() >
                 options.hang_seconds) {
        std::fprintf(stderr, "key storm: HANG, no key asked for in %.0f s\n", options.hang_seconds);
        PrintLastWords();
        // The main thread is stuck and cannot be joined, so the process ends at once, without
        // destructors.
        std::_Exit(3);
      }
    }
  });

  const auto start = Clock::now();
  std::map<std::string, long> screens;
  std::map<std::string, long> reports;
  std::map<std::string, std::uint64_t> report_seeds;  // the first session of each message
  long sessions = 0, fatal_reports = 0, hand_overs = 0, keys = 0;
  int status = 0;
  for (std::uint64_t index = 0;; ++index) {
    const double elapsed = std::chrono::duration<double>(Clock::now() - start).count();
    // Limits are tested only between sessions, so the last one may run past them. With all three
    // at 0 only a failure ends the loop.
    if ((options.seconds > 0 && elapsed >= options.seconds) ||
        (options.max_keys > 0 && keys >= options.max_keys) ||
        (options.max_sessions > 0 && sessions >= options.max_sessions)) {
      break;
    }
    const std::uint64_t session_seed = SessionSeed(options.seed, index);
    // Has to come before RunSession, or a crash would name the previous session.
    std::snprintf(g_last_words, sizeof g_last_words,
                  "key storm: FAILED in session %" PRIu64 ", replay with --replay %" PRIu64 "\n",
                  index, session_seed);
    std::string failure;
    const SessionOutcome outcome = RunSession(
        session_seed, SessionBudget(session_seed, options.session_keys), screens, failure);
    ++sessions;
    keys += outcome.keys;
    fatal_reports += outcome.fatal;
    // Only a fatal session reaches the increment, and a count of 1 marks the first session with
    // that message, whose seed is kept.
    if (outcome.fatal && ++reports[outcome.report] == 1)
      report_seeds[outcome.report] = session_seed;
    hand_overs += outcome.handed_over;
    if (!failure.empty()) {
      std::fprintf(stderr, "key storm: invalid console state: %s\n", failure.c_str());
      PrintLastWords();
      status = 1;
      break;
    }
  }
  // The thread must be stopped and joined before main returns, since destroying a joinable
  // std::thread terminates the process.
  done = true;
  watchdog.join();

  const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
  std::printf(
      "key storm: %ld keys in %.1f s (%.0f keys/s), %ld sessions, %ld fatal reports, "
      "%ld hand-overs\n",
      keys, seconds, keys / std::max(seconds, 1e-9), sessions, fatal_reports, hand_overs);
  std::printf("screens reached (key waits on each):\n");
  int missing = 0;
  for (const char* const* name = slau::storm::AllScreenNames(); *name; ++name) {
    const auto found = screens.find(*name);
    const long count = found == screens.end() ? 0 : found->second;
    missing += count == 0;
    std::printf("  %-40s %ld\n", *name, count);
  }
  if (screens.count("")) std::printf("  %-40s %ld\n", "(other)", screens[""]);
  // Unreached screens are only reported; they do not change the exit status.
  std::printf("%d of the screens not reached\n", missing);
  for (const auto& [line, count] : reports) {
    std::printf("fatal report %ld x: %s (first: --replay %" PRIu64 ")\n", count, line.c_str(),
                report_seeds[line]);
  }
  return status;
}
