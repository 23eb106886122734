#include "approximation/normal_equations.h"

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <vector>

#include "linear/exact_number.h"

namespace slau {
// Named, so that the browser build can tell the exact arithmetic by its functions' names.
namespace exact {

struct Sums {
  std::vector<Dyadic> powers;  // index p: the sum of w² X^p
  std::vector<Dyadic> with_y;  // index p: the sum of w² X^p Y
  BigInt denominator = 1;      // of every sum with relative weights
};

// The least common multiple of the squared odd parts of the Y: each is below 2^48.
BigInt CommonDenominator(const ApproximationWorkspace& work, long count) {
  BigInt common = 1;
  for (long i = 1; i <= count; ++i) {
    const Dyadic y = ExactSingle(work.PointTable(i, 2));
    const BigInt square = y.mantissa * y.mantissa;
    const auto small = square.convert_to<std::uint64_t>();
    const auto rest = static_cast<std::uint64_t>(common % square);
    common *= small / std::gcd(small, rest);
  }
  return common;
}

Sums Accumulate(const ApproximationWorkspace& work, long count, long m, long a0_offset,
                bool relative) {
  const long highest = 2 * (m - 1 + a0_offset);
  Sums sums;
  sums.powers.resize(highest + 1);
  sums.with_y.resize(m + a0_offset);
  if (relative) sums.denominator = CommonDenominator(work, count);
  std::vector<Dyadic> power(highest + 1);
  for (long i = 1; i <= count; ++i) {
    const Dyadic x = ExactSingle(work.PointTable(i, 1));
    const Dyadic y = ExactSingle(work.PointTable(i, 2));
    // 1 / Y² = (L / y²) 2^(-2e) and Y / Y² = (L / y²) y 2^-e over L, for Y = y 2^e.
    Dyadic weight{1, 0}, weighted_y = y;
    if (relative) {
      const BigInt factor = sums.denominator / (y.mantissa * y.mantissa);
      weight = {factor, -2 * y.exponent};
      weighted_y = {factor * y.mantissa, -y.exponent};
    }
    power[0] = {1, 0};
    for (long p = 1; p <= highest; ++p) power[p] = power[p - 1] * x;
    for (long p = 2 * a0_offset; p <= highest; ++p) {
      sums.powers[p] = sums.powers[p] + weight * power[p];
    }
    for (long p = a0_offset; p < m + a0_offset; ++p) {
      sums.with_y[p] = sums.with_y[p] + weighted_y * power[p];
    }
  }
  return sums;
}

long LowestExponent(const Sums& sums) {
  long lowest = 0;
  for (const auto* list : {&sums.powers, &sums.with_y}) {
    for (const Dyadic& sum : *list) {
      if (sum.mantissa != 0) lowest = std::min(lowest, sum.exponent);
    }
  }
  return lowest;
}

}  // namespace exact

using namespace exact;

void BuildNormalEquations(const ApproximationWorkspace& work, long count, long m, long a0_offset,
                          bool relative, EquationMatrix& matrix) {
  if (m <= 0) return;
  const Sums sums = Accumulate(work, count, m, a0_offset, relative);
  // Every cell over one denominator: sum = numerator / (denominator 2^-lowest).
  const long lowest = LowestExponent(sums);
  ExactNumber cell;
  cell.denominator = sums.denominator << static_cast<unsigned>(-lowest);
  auto store = [&](long r, long j, const Dyadic& sum) {
    cell.numerator = sum.mantissa << static_cast<unsigned>(sum.exponent - lowest);
    matrix(r, j) = cell;
  };
  for (long r = 1; r <= m; ++r) {
    for (long j = 1; j <= m; ++j) store(r, j, sums.powers[r + j - 2 + 2 * a0_offset]);
    store(r, m + 1, sums.with_y[r - 1 + a0_offset]);
  }
}

}  // namespace slau
