/*
 * Evaluates the fitted polynomial at the points and derives the deviation figures and plot ranges
 * from the results. ComputeDeviations resets its outputs, then tries to get an exact value for
 * each point; ExactFigures runs when all exist, SingleFigures as soon as one is missing. Both
 * paths store the fitted value in column 0 of the table, clear RelativeFiguresValid when a fitted
 * value is too near 0, and widen the ranges through WidenRanges.
 */
#include "approximation/deviations.h"

#include <cmath>
#include <optional>
#include <vector>

#include "approximation/polynomial_fit.h"
#include "console/numbers/rounding.h"
#include "console/numbers/single_rounding.h"
#include "linear/exact_rounding.h"

namespace slau {
namespace {

// A fitted value this close to 0 gives no relative deviation.
constexpr float kSmallestFittedValue = 1E-13f;
// Minima start at +1E9 and maxima at -1E9, so the first value between these bounds replaces both.
constexpr float kRangeStart = 1E9f;

// numerator / denominator * 2^exponent, the denominator positive.
struct Fraction {
  BigInt numerator = 0;
  BigInt denominator = 1;
  long exponent = 0;
};

// Shifts the term with the larger exponent left, so both shift counts are at least 0 and no bit is
// lost. Example: 1/3 * 2^2 + 1/5 * 2^0 gives 4 * 5 + 1 * 3 = 23 over 15. The result is not
// reduced, so the denominator grows with each added point.
Fraction operator+(const Fraction& a, const Fraction& b) {
  const long exponent = std::min(a.exponent, b.exponent);
  Fraction sum;
  sum.numerator = (a.numerator << static_cast<unsigned>(a.exponent - exponent)) * b.denominator +
                  (b.numerator << static_cast<unsigned>(b.exponent - exponent)) * a.denominator;
  sum.denominator = a.denominator * b.denominator;
  sum.exponent = exponent;
  return sum;
}

// The Y range takes in both the measured and the fitted value, so that markers and curve points
// share one scale. A NaN fails each comparison and leaves the ranges as they were.
void WidenRanges(ApproximationWorkspace& work, float x, float y, float fitted) {
  if (x > work.XMax) work.XMax = x;
  if (x < work.XMin) work.XMin = x;
  if (fitted > work.YMax) work.YMax = fitted;
  if (fitted < work.YMin) work.YMin = fitted;
  if (y > work.YMax) work.YMax = y;
  if (y < work.YMin) work.YMin = y;
}

// The figures of exact deviations: d = |P(X) - Y| for the exact polynomial value P(X), and
// r = d / |F| for the fitted value F, P(X) rounded once; each figure rounded once.
void ExactFigures(ApproximationWorkspace& work, const std::vector<Dyadic>& values,
                  ApproximationRunData& run) {
  // Element 0 is unused, so that values has the same 1-based index as the table rows.
  const long count = static_cast<long>(values.size()) - 1;
  Dyadic largest, squares, sum;
  Fraction relative_squares, relative_sum;
  for (long i = 1; i <= count; ++i) {
    const float x = work.PointTable(i, 1);
    const float y = work.PointTable(i, 2);
    const float fitted = RoundDyadic(values[i]);
    work.PointTable(i, 0) = fitted;
    // Taken from the exact value, not from fitted, so the rounding of fitted enters only the
    // relative figures, as their divisor.
    const Dyadic d = Magnitude(values[i] - ExactSingle(y));
    if (std::fabs(fitted) > kSmallestFittedValue) {
      const Dyadic f = Magnitude(ExactSingle(fitted));
      const long exponent = d.exponent - f.exponent;
      relative_sum = relative_sum + Fraction{d.mantissa, f.mantissa, exponent};
      relative_squares = relative_squares +
                         Fraction{d.mantissa * d.mantissa, f.mantissa * f.mantissa, 2 * exponent};
    } else {
      // The point is left out of the relative sums, and the cleared flag withholds both relative
      // figures for the whole fit.
      run.RelativeFiguresValid = 0;
    }
    if (Compare(largest, d) < 0) largest = d;
    squares = squares + d * d;
    sum = sum + d;
    WidenRanges(work, x, y, fitted);
  }
  const BigInt n = count;
  auto& figures = run.DeviationFigures;
  figures(0) = RoundDyadic(largest);
  // This is the root of the sum divided by n, not the root of the mean. Putting n * n under the
  // root leaves a single rounding: deviations 3 and 4 with n = 2 give sqrt(25 / 4) = 2.5.
  figures(1) = RoundSquareRoot(squares.mantissa, n * n, squares.exponent);
  figures(2) = RoundSquareRoot(relative_squares.numerator, relative_squares.denominator * n * n,
                               relative_squares.exponent);
  figures(3) = RoundQuotient(sum.mantissa, n, sum.exponent);
  figures(4) =
      RoundQuotient(relative_sum.numerator, relative_sum.denominator * n, relative_sum.exponent);
}

// With an infinite coefficient there are no exact values: the figures are sums of singles, each
// update carried in double and rounded once, and infinities go where IEEE arithmetic takes them.
void SingleFigures(ApproximationWorkspace& work, const EquationRoots& roots, long count,
                   ApproximationRunData& run) {
  // The sums build up directly in the figures, which relies on ComputeDeviations having set them
  // to 0.
  auto& figures = run.DeviationFigures;
  const double n = count;
  for (long i = 1; i <= count; ++i) {
    const float x = work.PointTable(i, 1);
    const float y = work.PointTable(i, 2);
    const float fitted = FittedValue(work, roots, x);
    work.PointTable(i, 0) = fitted;
    const float d = RoundToSingle(std::fabs(static_cast<double>(fitted) - y));
    float r = 0;
    if (std::fabs(fitted) > kSmallestFittedValue) {
      r = RoundToSingle(std::fabs(static_cast<double>(d) / fitted));
    } else {
      run.RelativeFiguresValid = 0;
    }
    if (figures(0) < d) figures(0) = d;
    figures(1) = RoundToSingle(figures(1) + static_cast<double>(d) * d);
    figures(2) = RoundToSingle(figures(2) + static_cast<double>(r) * r);
    // The means are complete after the loop because each term is already divided by n; figures 1
    // and 2 still need their root and division below.
    figures(3) = RoundToSingle(figures(3) + d / n);
    figures(4) = RoundToSingle(figures(4) + r / n);
    WidenRanges(work, x, y, fitted);
  }
  figures(1) = RoundToSingle(std::sqrt(static_cast<double>(figures(1))) / n);
  figures(2) = RoundToSingle(std::sqrt(static_cast<double>(figures(2))) / n);
}

}  // namespace

void ComputeDeviations(ApproximationWorkspace& work, const EquationRoots& roots,
                       ApproximationRunData& run) {
  work.XMax = -kRangeStart;
  work.XMin = kRangeStart;
  work.YMax = -kRangeStart;
  work.YMin = kRangeStart;
  run.RelativeFiguresValid = 1;
  run.DeviationFigures.Fill(0);

  const long count = RoundToWhole(work.PointCount);
  if (count <= 0) return;
  std::vector<Dyadic> values(count + 1);
  for (long i = 1; i <= count; ++i) {
    // No figure or table row is written until all exact values are known, so the fallback starts
    // from the reset state.
    std::optional<Dyadic> value = ExactFittedValue(work, roots, work.PointTable(i, 1));
    if (!value) {
      SingleFigures(work, roots, count, run);
      return;
    }
    values[i] = std::move(*value);
  }
  ExactFigures(work, values, run);
}

}  // namespace slau
