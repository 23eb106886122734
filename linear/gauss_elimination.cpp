/*
 * Solves a linear system held in one matrix by reducing it in place and then reading the roots off
 * from the bottom row up. Each reduction works stage by stage: it secures a non-zero pivot,
 * divides by it so that the diagonal becomes 1, and clears the column below. BackSubstitute relies
 * on that form, so it is meaningful only after a reduction returned true.
 */
#include "linear/gauss_elimination.h"

#include <utility>

#include "console/numbers/single_rounding.h"

namespace slau {
namespace {

float Quotient(float dividend, float divisor) {
  return RoundToSingle(static_cast<double>(dividend) / divisor);
}

// minuend - factor * multiplier, the product and difference carried together.
float LessProduct(float minuend, float factor, float multiplier) {
  return RoundToSingle(static_cast<double>(minuend) -
                       static_cast<double>(factor) * static_cast<double>(multiplier));
}

void ExchangeRows(EquationMatrix& a, long first, long second, long n) {
  for (long j = 0; j <= n + 1; ++j) std::swap(a(first, j), a(second, j));
}

// The first row below `row` whose element in `column` is non-zero, or 0 when there is none.
long FirstNonZeroBelow(const EquationMatrix& a, long row, long column, long n) {
  for (long j = row + 1; j <= n; ++j) {
    if (a(j, column) != 0) return j;
  }
  // Rows are numbered from 1, so 0 cannot be mistaken for a row found.
  return 0;
}

// Makes every diagonal element of rows k..n non-zero by exchanges with lower rows.
bool MakeDiagonalNonZero(EquationMatrix& a, long k, long n) {
  if (k == n) return a(n, n) != 0;
  for (long i = k; i <= n; ++i) {
    if (a(i, i) != 0) continue;
    if (i == n) return false;
    // An exchange may put a zero on the diagonal of row j, but j is below i, so the loop still
    // reaches and repairs it.
    const long j = FirstNonZeroBelow(a, i, i, n);
    if (j == 0) return false;
    ExchangeRows(a, i, j, n);
  }
  return true;
}

void DivideRow(EquationMatrix& a, long row, long n) {
  // Copied first, because the pass at j == row overwrites the diagonal: 4 8 must become 1 2, not 1
  // 8.
  const float divisor = a(row, row);
  for (long j = 1; j <= n + 1; ++j) a(row, j) = Quotient(a(row, j), divisor);
}

void EliminateBelow(EquationMatrix& a, long k, long n) {
  for (long l = k + 1; l <= n; ++l) {
    // Copied because the first pass sets a(l, k) to 0. With row k as 1 2 3 and row l as 4 5 6, the
    // multiplier 4 leaves 0 -3 -6. This needs a(k, k) to be 1 already.
    const float multiplier = a(l, k);
    for (long j = k; j <= n + 1; ++j) a(l, j) = LessProduct(a(l, j), a(k, j), multiplier);
  }
}

}  // namespace

bool ReduceScalingEveryRow(EquationMatrix& a, long n) {
  for (long k = 1; k <= n; ++k) {
    // Repeated at every stage, since elimination can turn a later diagonal element into zero.
    if (!MakeDiagonalNonZero(a, k, n)) return false;
    for (long l = k; l <= n; ++l) DivideRow(a, l, n);
    EliminateBelow(a, k, n);
  }
  return true;
}

bool ReduceWithRowExchange(EquationMatrix& a, long n) {
  for (long k = 1; k <= n; ++k) {
    if (a(k, k) == 0) {
      const long j = FirstNonZeroBelow(a, k, k, n);
      if (j == 0) return false;
      ExchangeRows(a, k, j, n);
    }
    DivideRow(a, k, n);
    EliminateBelow(a, k, n);
  }
  return true;
}

void BackSubstitute(const EquationMatrix& a, long n, EquationRoots& x) {
  x(n) = a(n, n + 1);
  for (long l = n - 1; l >= 1; --l) {
    x(l) = a(l, n + 1);
    // x(j) is final for every j > l, which is why the rows are taken upwards.
    for (long j = l + 1; j <= n; ++j) x(l) = LessProduct(x(l), a(l, j), x(j));
  }
}

}  // namespace slau
