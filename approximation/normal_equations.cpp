#include "approximation/normal_equations.h"

#include <algorithm>
#include <vector>

#include "linear/exact_number.h"

namespace slau {
// Named, so that the browser build can tell the exact arithmetic by its functions' names.
namespace exact {

// The sums as integers over one denominator: sum = numerator / (denominator 2^-lowest).
struct Sums {
  std::vector<BigInt> powers;  // index p: the sum of w² X^p
  std::vector<BigInt> with_y;  // index p: the sum of w² X^p Y
  BigInt denominator = 1;      // with relative weights, of every w²
  long lowest = 0;             // the lowest exponent of two among the terms, at most 0
};

// w² and w² Y of one point, over the common denominator L: for Y = y 2^e, 1 / Y² is
// (L / y²) 2^(-2e) / L and Y / Y² is (L / y²) y 2^-e / L.
struct PointTerms {
  Dyadic x, weight, weighted_y;
};

// The product of the squared odd parts of the Y. Not their least common multiple: a minor of
// k rows of the normal matrix sums products of k weights of distinct points, whose denominators
// divide the product only, and the solver's fraction-free elimination relies on every such minor
// of the matrix times the denominator being divisible by its (k - 1)th power.
BigInt CommonDenominator(const ApproximationWorkspace& work, long count) {
  BigInt common = 1;
  for (long i = 1; i <= count; ++i) {
    const Dyadic y = ExactSingle(work.PointTable(i, 2));
    common *= y.mantissa * y.mantissa;
  }
  return common;
}

// The factor L / y² of every point, as the product of the other points' y², without division.
std::vector<BigInt> OtherSquares(const std::vector<Dyadic>& ys) {
  const long count = static_cast<long>(ys.size()) - 1;
  std::vector<BigInt> factors(count + 1, BigInt(1));
  BigInt before = 1, after = 1;
  for (long i = 1; i <= count; ++i) {
    factors[i] = before;
    before *= ys[i].mantissa * ys[i].mantissa;
  }
  for (long i = count; i >= 1; --i) {
    factors[i] *= after;
    after *= ys[i].mantissa * ys[i].mantissa;
  }
  return factors;
}

std::vector<PointTerms> Terms(const ApproximationWorkspace& work, long count, bool relative) {
  std::vector<PointTerms> terms(count + 1);
  std::vector<Dyadic> ys(count + 1);
  for (long i = 1; i <= count; ++i) ys[i] = ExactSingle(work.PointTable(i, 2));
  const std::vector<BigInt> factors = relative ? OtherSquares(ys) : std::vector<BigInt>();
  for (long i = 1; i <= count; ++i) {
    PointTerms& t = terms[i];
    t.x = ExactSingle(work.PointTable(i, 1));
    t.weight = {1, 0};
    t.weighted_y = ys[i];
    if (relative) {
      t.weight = {factors[i], -2 * ys[i].exponent};
      t.weighted_y = {factors[i] * ys[i].mantissa, -ys[i].exponent};
    }
  }
  return terms;
}

Sums Accumulate(const ApproximationWorkspace& work, long count, long m, long a0_offset,
                bool relative) {
  const long highest = 2 * (m - 1 + a0_offset);
  Sums sums;
  if (relative) sums.denominator = CommonDenominator(work, count);
  const std::vector<PointTerms> terms = Terms(work, count, relative);
  // Every term lies at exponent (weight's) + p (X's), or with X = 0 only the term of p = 0.
  for (long i = 1; i <= count; ++i) {
    const PointTerms& t = terms[i];
    const long last = t.x.mantissa == 0 ? 0 : highest;
    for (long p = 0; p <= last; ++p) {
      sums.lowest = std::min({sums.lowest, t.weight.exponent + p * t.x.exponent,
                              t.weighted_y.exponent + p * t.x.exponent});
    }
  }
  sums.powers.resize(highest + 1);
  sums.with_y.resize(m + a0_offset);
  BigInt shifted;  // room kept from term to term
  auto add = [&](BigInt& sum, const BigInt& term, long exponent) {
    if (exponent == sums.lowest) {
      sum += term;
      return;
    }
    shifted = term;
    shifted <<= static_cast<unsigned>(exponent - sums.lowest);
    sum += shifted;
  };
  BigInt weighted, weighted_y;
  for (long i = 1; i <= count; ++i) {
    const PointTerms& t = terms[i];
    // The mantissas of w² X^p and w² Y X^p, one multiplication by X's mantissa per power; that
    // of a single fits a machine word.
    const long x = t.x.mantissa.convert_to<long>();
    weighted = t.weight.mantissa;
    weighted_y = t.weighted_y.mantissa;
    for (long p = 0; p <= highest && weighted != 0; ++p) {
      if (p > 0) {
        weighted *= x;
        if (p < m + a0_offset) weighted_y *= x;
      }
      if (p >= 2 * a0_offset) add(sums.powers[p], weighted, t.weight.exponent + p * t.x.exponent);
      if (p >= a0_offset && p < m + a0_offset) {
        add(sums.with_y[p], weighted_y, t.weighted_y.exponent + p * t.x.exponent);
      }
    }
  }
  return sums;
}

}  // namespace exact

using namespace exact;

void BuildNormalEquations(const ApproximationWorkspace& work, long count, long m, long a0_offset,
                          bool relative, EquationMatrix& matrix) {
  if (m <= 0) return;
  const Sums sums = Accumulate(work, count, m, a0_offset, relative);
  ExactNumber cell;
  cell.denominator = sums.denominator << static_cast<unsigned>(-sums.lowest);
  auto store = [&](long r, long j, const BigInt& sum) {
    cell.numerator = sum;
    matrix(r, j) = cell;
  };
  for (long r = 1; r <= m; ++r) {
    for (long j = 1; j <= m; ++j) store(r, j, sums.powers[r + j - 2 + 2 * a0_offset]);
    store(r, m + 1, sums.with_y[r - 1 + a0_offset]);
  }
}

}  // namespace slau
