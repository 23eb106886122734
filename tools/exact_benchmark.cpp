// Times the exact solver and fit against the single-precision arithmetic they replaced, on their
// worst cases: a 10x10 Hilbert-like system as typed to 7 digits, and 48 points of 7-digit
// values fitted by an order-5 polynomial with relative deviations. Prints one line per case:
// name, microseconds per call exact, then single. Built natively and for the browser by
// scripts/bench-exact.sh.
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "approximation/normal_equations.h"
#include "linear/exact_elimination.h"

namespace slau {
namespace {

using Singles = float[12][13];

// The single arithmetic the exact solver replaced: every row divided by its own diagonal at
// every stage, each update carried in double and rounded once.
bool SingleGauss(Singles& a, long n, float* x) {
  for (long k = 1; k <= n; ++k) {
    for (long i = k; i <= n; ++i) {
      if (a[i][i] != 0) continue;
      long j = i + 1;
      while (j <= n && a[j][i] == 0) ++j;
      if (j > n) return false;
      for (long c = 0; c <= n + 1; ++c) std::swap(a[i][c], a[j][c]);
    }
    for (long l = k; l <= n; ++l) {
      const float p = a[l][l];
      for (long j = 1; j <= n + 1; ++j) a[l][j] = static_cast<float>(double{a[l][j]} / p);
    }
    for (long l = k + 1; l <= n; ++l) {
      const float p = a[l][k];
      for (long j = k; j <= n + 1; ++j) a[l][j] = static_cast<float>(a[l][j] - double{a[k][j]} * p);
    }
  }
  for (long l = n; l >= 1; --l) {
    x[l] = a[l][n + 1];
    for (long j = l + 1; j <= n; ++j) x[l] = static_cast<float>(x[l] - double{a[l][j]} * x[j]);
  }
  return true;
}

// The normal equations summed point by point in singles, as the fit did.
void SingleNormalEquations(const ApproximationWorkspace& work, long count, long m, Singles& a) {
  for (long r = 1; r <= m; ++r) {
    for (long j = 1; j <= m + 1; ++j) a[r][j] = 0;
  }
  float t[8];
  for (long i = 1; i <= count; ++i) {
    const float x = work.PointTable(i, 1), y = work.PointTable(i, 2);
    t[m + 1] = 1;
    for (long k = 1; k <= m; ++k) t[k] = static_cast<float>(1.0 / y);
    for (long k = 2; k <= m; ++k) {
      for (long l = k; l <= m; ++l) t[l] = static_cast<float>(double{t[l]} * x);
    }
    for (long r = 1; r <= m; ++r) {
      for (long j = 1; j <= m + 1; ++j) a[r][j] = static_cast<float>(a[r][j] + double{t[j]} * t[r]);
    }
  }
}

float Typed(double value) {  // to 7 significant digits, as the keyboard would give it
  char text[32];
  std::snprintf(text, sizeof text, "%.7g", value);
  return std::strtof(text, nullptr);
}

template <typename F>
double MicrosecondsPerCall(F&& call) {
  using Clock = std::chrono::steady_clock;
  long calls = 0;
  const auto start = Clock::now();
  auto now = start;
  do {
    call();
    ++calls;
    now = Clock::now();
  } while (now - start < std::chrono::milliseconds(300));
  return std::chrono::duration<double, std::micro>(now - start).count() / calls;
}

void Hilbert() {
  constexpr long n = 10;
  Singles typed{};
  for (long i = 1; i <= n; ++i) {
    double sum = 0;
    for (long j = 1; j <= n; ++j) sum += typed[i][j] = Typed(1.0 / static_cast<double>(i + j - 1));
    typed[i][n + 1] = Typed(sum);
  }
  EquationMatrix matrix;
  for (long i = 1; i <= n; ++i) {
    for (long j = 1; j <= n + 1; ++j) matrix(i, j) = typed[i][j];
  }
  EquationRoots roots;
  float x[12];
  const double exact = MicrosecondsPerCall([&] {
    EquationMatrix a = matrix;
    SolveExactly(a, n, roots);
  });
  const double single = MicrosecondsPerCall([&] {
    Singles a;
    std::copy(&typed[0][0], &typed[0][0] + 12 * 13, &a[0][0]);
    SingleGauss(a, n, x);
  });
  std::printf("hilbert10 %.1f %.2f\n", exact, single);
}

void RelativeFit() {
  constexpr long count = 48, m = 6;
  ApproximationWorkspace work;
  for (long i = 1; i <= count; ++i) {
    const double x = 1000 + 1.234567 * static_cast<double>(i);
    work.PointTable(i, 1) = Typed(x);
    work.PointTable(i, 2) = Typed(3.5 + 0.001234 * x + 1e-7 * x * x + 0.0567 * std::sin(x));
  }
  EquationRoots roots;
  float x[12];
  const double exact = MicrosecondsPerCall([&] {
    EquationMatrix a;
    BuildNormalEquations(work, count, m, 0, true, a);
    SolveExactly(a, m, roots);
  });
  const double single = MicrosecondsPerCall([&] {
    Singles a;
    SingleNormalEquations(work, count, m, a);
    SingleGauss(a, m, x);
  });
  std::printf("fit48-order5-relative %.1f %.2f\n", exact, single);
}

}  // namespace
}  // namespace slau

int main() {
  slau::Hilbert();
  slau::RelativeFit();
}
