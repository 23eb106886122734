// FormatNumber and ParseNumber against the C library's conversions of the same values:
// snprintf("%.7G") for writing and strtof for reading. Two sets of values: pseudo-random bit
// patterns (every magnitude) and short numbers such as a user types.

#include <benchmark/benchmark.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "console/numbers/number_format.h"
#include "console/numbers/number_parse.h"

namespace {

// Each value set holds exactly this many entries, so the index i++ % kCount stays in bounds
// however many iterations the library runs, and a long run simply goes round the set again.
constexpr std::size_t kCount = 4096;

// The fixed seed gives the same set on each run. Patterns with all exponent bits set (infinities
// and NaN) are dropped and drawn again, so the loop runs until kCount finite values are held, not
// for a fixed number of draws.
std::vector<float> RandomPatterns() {
  std::mt19937 generator(42);
  std::vector<float> values;
  while (values.size() < kCount) {
    const float value = std::bit_cast<float>(static_cast<std::uint32_t>(generator()));
    if (std::isfinite(value)) values.push_back(value);
  }
  return values;
}

// An integer is divided by a power of ten in double and then rounded once to float: 12345 with
// places 2 gives 123.45, and with places 0 it stays 12345.
std::vector<float> ShortNumbers() {
  std::mt19937 generator(7);
  std::uniform_int_distribution<int> whole(-99999, 99999);
  std::uniform_int_distribution<int> places(0, 4);
  std::vector<float> values;
  while (values.size() < kCount) {
    values.push_back(static_cast<float>(whole(generator) / std::pow(10.0, places(generator))));
  }
  return values;
}

// Both sets are built on the first call, whichever one is asked for, and live until exit, so the
// returned reference stays valid. The benchmarks call this before their timed loop, which keeps
// the generation out of the measurement.
const std::vector<float>& Values(int set) {
  static const std::vector<float> patterns = RandomPatterns();
  static const std::vector<float> short_numbers = ShortNumbers();
  return set == 0 ? patterns : short_numbers;
}

// The texts come from FormatNumber, so both readers are timed on identical strings in the form
// this program writes.
const std::vector<std::string>& Texts(int set) {
  static const auto make = [](const std::vector<float>& values) {
    std::vector<std::string> texts;
    for (const float value : values) texts.push_back(slau::FormatNumber(value));
    return texts;
  };
  static const std::vector<std::string> patterns = make(Values(0));
  static const std::vector<std::string> short_numbers = make(Values(1));
  return set == 0 ? patterns : short_numbers;
}

// Called after the timed loop, when iterations() has its final count. One iteration converts one
// value, so iterations and items are the same number.
void SetLabel(benchmark::State& state) {
  state.SetLabel(state.range(0) == 0 ? "random patterns" : "short numbers");
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()));
}

void BM_FormatNumber(benchmark::State& state) {
  const auto& values = Values(static_cast<int>(state.range(0)));
  std::size_t i = 0;
  for (auto _ : state) {
    std::string text = slau::FormatNumber(values[i++ % kCount]);
    // Without this the compiler could drop the conversion, as nothing else uses its result.
    benchmark::DoNotOptimize(text);
  }
  SetLabel(state);
}

void BM_Snprintf7G(benchmark::State& state) {
  const auto& values = Values(static_cast<int>(state.range(0)));
  std::size_t i = 0;
  for (auto _ : state) {
    char buffer[32];
    // The longest results, such as -1.234567E-38, take 13 characters, so the buffer never
    // truncates and length is the true text length.
    const int length =
        std::snprintf(buffer, sizeof buffer, "%.7G", static_cast<double>(values[i++ % kCount]));
    std::string text(buffer, static_cast<std::size_t>(length));  // as FormatNumber returns it
    benchmark::DoNotOptimize(text);
  }
  SetLabel(state);
}

void BM_ParseNumber(benchmark::State& state) {
  const auto& texts = Texts(static_cast<int>(state.range(0)));
  std::size_t i = 0;
  for (auto _ : state) {
    float value = slau::ParseNumber(texts[i++ % kCount]);
    benchmark::DoNotOptimize(value);
  }
  SetLabel(state);
}

void BM_Strtof(benchmark::State& state) {
  const auto& texts = Texts(static_cast<int>(state.range(0)));
  std::size_t i = 0;
  for (auto _ : state) {
    float value = std::strtof(texts[i++ % kCount].c_str(), nullptr);
    benchmark::DoNotOptimize(value);
  }
  SetLabel(state);
}

// Arg becomes state.range(0): 0 picks the random patterns and 1 the short numbers, so each
// function is run once on each set.
BENCHMARK(BM_FormatNumber)->Arg(0)->Arg(1);
BENCHMARK(BM_Snprintf7G)->Arg(0)->Arg(1);
BENCHMARK(BM_ParseNumber)->Arg(0)->Arg(1);
BENCHMARK(BM_Strtof)->Arg(0)->Arg(1);

}  // namespace

BENCHMARK_MAIN();
