// Checks FormatNumber against the reference text for all 2^32 bit patterns, and counts the
// singles whose seven digits differ between the two roundings: through the 16-digit
// intermediate (as FormatNumber rounds) and straight from the exact value (halves up).
//
// Usage: number_sweep [threads]

#include <atomic>
#include <bit>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "console/numbers/number_format.h"
#include "tests/console/numbers/number_reference.h"

namespace {

// Only the patterns from 0 to 2^31 - 1 are handed out. Check derives the negative twin of each
// one, which brings the coverage to all 2^32.
constexpr std::uint64_t kMagnitudes = std::uint64_t{1} << 31;  // sign bit clear
// The unit of work a thread claims at a time. It divides kMagnitudes evenly into 2048 chunks, so
// the last chunk ends exactly at the limit.
constexpr std::uint64_t kChunk = std::uint64_t{1} << 20;
// Caps the stored lines of both kinds together. The counters go on past it.
constexpr int kReportLimit = 30;

// The mutex guards the other fields while workers run. main reads them without it, but only after
// joining every worker.
struct Totals {
  std::mutex mutex;
  std::uint64_t mismatches = 0;
  std::uint64_t route_differences = 0;
  std::vector<std::string> reports;
};

void Report(Totals& totals, std::string line, bool mismatch) {
  std::lock_guard lock(totals.mutex);
  (mismatch ? totals.mismatches : totals.route_differences)++;
  if (totals.reports.size() < kReportLimit) totals.reports.push_back(std::move(line));
}

std::string Describe(std::uint32_t bits, const char* what, const std::string& a,
                     const std::string& b) {
  char line[256];
  // Seventeen significant digits identify the value exactly, so two neighbouring singles never
  // look alike in a report.
  std::snprintf(line, sizeof line, "%s 0x%08X (%.17g): \"%s\" vs \"%s\"", what, bits,
                static_cast<double>(std::bit_cast<float>(bits)), a.c_str(), b.c_str());
  return line;
}

void Check(std::uint32_t bits, Totals& totals) {
  const float value = std::bit_cast<float>(bits);
  const std::string expected = slau::testing::ReferenceText(value);
  const std::string actual = slau::FormatNumber(value);
  if (actual != expected) Report(totals, Describe(bits, "MISMATCH", actual, expected), true);

  // The negative value: the same digits with the sign position filled (NaN stays " NaN").
  const std::uint32_t negative_bits = bits | 0x80000000u;
  const float negative = std::bit_cast<float>(negative_bits);
  std::string negative_expected = expected;
  // Index 0 is the sign position. Zero is left out, so negative zero is expected to give the same
  // text as positive zero.
  if (!std::isnan(value) && value != 0) negative_expected[0] = '-';
  const std::string negative_actual = slau::FormatNumber(negative);
  if (negative_actual != negative_expected) {
    Report(totals, Describe(negative_bits, "MISMATCH", negative_actual, negative_expected), true);
  }

  // Zero, NaN and the infinities have no digits to round. Only the positive value is compared, so
  // a difference counts once and not again for its negative twin.
  if (std::isfinite(value) && value != 0) {
    const std::string exact = slau::testing::ReferenceText(value, false);
    if (exact != expected) Report(totals, Describe(bits, "ROUTES", expected, exact), false);
  }
}

}  // namespace

int main(int argc, char** argv) {
  const unsigned threads =
      argc > 1 ? static_cast<unsigned>(std::atoi(argv[1])) : std::thread::hardware_concurrency();
  Totals totals;
  std::atomic<std::uint64_t> next_chunk{0};
  std::atomic<std::uint64_t> done_chunks{0};
  const auto start = std::chrono::steady_clock::now();

  std::vector<std::thread> workers;
  for (unsigned t = 0; t < threads; ++t) {
    workers.emplace_back([&] {
      for (;;) {
        // fetch_add gives each ticket to one thread only, so no chunk is checked twice or skipped.
        // Ticket 3 starts at 3145728; ticket 2048 gives 2^31, which ends the worker.
        const std::uint64_t first = next_chunk.fetch_add(1) * kChunk;
        if (first >= kMagnitudes) return;
        // The counter is 64 bits wide, but its values stay below 2^31, so the cast to 32 bits
        // loses nothing.
        for (std::uint64_t bits = first; bits < first + kChunk; ++bits) {
          Check(static_cast<std::uint32_t>(bits), totals);
        }
        // fetch_add returns the count before this chunk, hence the + 1. Progress appears every 128
        // chunks, 16 times in a full run, on stderr so that stdout holds just the results.
        const std::uint64_t done = done_chunks.fetch_add(1) + 1;
        if (done % 128 == 0) {
          std::fprintf(stderr, "%llu of %llu chunks\n", static_cast<unsigned long long>(done),
                       static_cast<unsigned long long>(kMagnitudes / kChunk));
        }
      }
    });
  }
  // Joining makes all the workers' writes visible here and ends their use of the locals they
  // captured by reference.
  for (auto& worker : workers) worker.join();
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

  // Threads append as they find differences, so the order of these lines, and which ones made the
  // limit, can vary between runs.
  for (const auto& line : totals.reports) std::printf("%s\n", line.c_str());
  std::printf("patterns checked: %llu\n", static_cast<unsigned long long>(2 * kMagnitudes));
  std::printf("mismatches: %llu\n", static_cast<unsigned long long>(totals.mismatches));
  std::printf(
      "singles whose 7 digits differ between the 16-digit route and the exact value: "
      "%llu\n",
      static_cast<unsigned long long>(totals.route_differences));
  std::printf("threads: %u, time: %.1f s\n", threads, seconds);
  // Route differences are informative only; the exit status depends on mismatches alone.
  return totals.mismatches == 0 ? 0 : 1;
}
