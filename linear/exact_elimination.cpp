#include "linear/exact_elimination.h"

#include <array>
#include <utility>
#include <vector>

#include "linear/exact_rounding.h"

namespace slau {
// Named, so that the browser build can tell the exact arithmetic by its functions' names.
namespace exact {

// The system as integers: row i of cells(i, j) has the roots of the matrix's row origin(i).
struct IntegerRows {
  long n = 0;
  std::vector<std::vector<BigInt>> cells;  // (row 1..n, column 1..n + 1)
  std::array<long, 12> origin{};
  // The divisor of the first stage of the fraction-free elimination; each later stage divides
  // by the pivot of the one before.
  BigInt first_divisor = 1;
  // Columns 1..n of rows k..n are symmetric (as normal equations are), and only the cells on
  // and above the diagonal are kept up to date; those below hold stale values.
  bool symmetric = false;
};

enum class Exchange { kEveryDiagonal, kPivotOnly };
enum class Outcome { kReduced, kRefused, kInexact };

bool IsPowerOfTwo(const BigInt& value) {
  return boost::multiprecision::lsb(value) == boost::multiprecision::msb(value);
}

// A common multiple of two positive denominators: the larger of two powers of two (the
// denominators of singles), otherwise their product.
BigInt CommonMultiple(const BigInt& a, const BigInt& b) {
  if (IsPowerOfTwo(a) && IsPowerOfTwo(b)) return a > b ? a : b;
  return a * b;
}

// Rows sharing one denominator keep their numerators. Then the elimination may first divide by
// the denominator's odd part: the normal equations of a fit are sums of weighted terms over the
// product of the weights' odd denominators, and every minor of k rows of such a matrix is then
// divisible by the (k - 1)th power of it, which keeps the integers short. Should a division
// leave a remainder, the elimination starts again with 1. Otherwise each row is multiplied by
// a common multiple of its denominators.
bool IsSymmetric(const IntegerRows& rows) {
  for (long i = 1; i <= rows.n; ++i) {
    for (long j = i + 1; j <= rows.n; ++j) {
      if (rows.cells[i][j] != rows.cells[j][i]) return false;
    }
  }
  return true;
}

IntegerRows ToIntegers(const EquationMatrix& a, long n) {
  IntegerRows rows;
  rows.n = n;
  rows.cells.assign(n + 1, std::vector<BigInt>(n + 2));
  bool one_denominator = true;
  for (long i = 1; i <= n; ++i) {
    rows.origin[i] = i;
    for (long j = 1; j <= n + 1; ++j) {
      one_denominator = one_denominator && a(i, j).denominator == a(1, 1).denominator;
    }
  }
  if (one_denominator) {
    for (long i = 1; i <= n; ++i) {
      for (long j = 1; j <= n + 1; ++j) rows.cells[i][j] = a(i, j).numerator;
    }
    const BigInt& common = a(1, 1).denominator;
    rows.first_divisor = common >> static_cast<unsigned>(boost::multiprecision::lsb(common));
    return rows;
  }
  for (long i = 1; i <= n; ++i) {
    BigInt multiple = 1;
    for (long j = 1; j <= n + 1; ++j) multiple = CommonMultiple(multiple, a(i, j).denominator);
    for (long j = 1; j <= n + 1; ++j) {
      rows.cells[i][j] = a(i, j).numerator * (multiple / a(i, j).denominator);
    }
  }
  return rows;
}

void ExchangeRows(IntegerRows& rows, long first, long second) {
  std::swap(rows.cells[first], rows.cells[second]);
  std::swap(rows.origin[first], rows.origin[second]);
}

// The first row below `row` whose element in `column` is non-zero, or 0 when there is none.
long FirstNonZeroBelow(const IntegerRows& rows, long row, long column) {
  for (long j = row + 1; j <= rows.n; ++j) {
    if (rows.cells[j][column] != 0) return j;
  }
  return 0;
}

// Every remaining row's value is a non-zero multiple of what the program's own reduction holds
// in that row, so its zero tests give the same exchanges.
bool MakeDiagonalNonZero(IntegerRows& rows, long k) {
  const long n = rows.n;
  if (k == n) return rows.cells[n][n] != 0;
  for (long i = k; i <= n; ++i) {
    if (rows.cells[i][i] != 0) continue;
    if (i == n) return false;
    const long j = FirstNonZeroBelow(rows, i, i);
    if (j == 0) return false;
    ExchangeRows(rows, i, j);
  }
  return true;
}

bool MakePivotNonZero(IntegerRows& rows, long k) {
  if (rows.cells[k][k] != 0) return true;
  const long j = FirstNonZeroBelow(rows, k, k);
  if (j == 0) return false;
  ExchangeRows(rows, k, j);
  return true;
}

// Brings the cells below the diagonal of rows k..n up to date from those above it.
void EndSymmetry(IntegerRows& rows, long k) {
  if (!rows.symmetric) return;
  rows.symmetric = false;
  for (long i = k + 1; i <= rows.n; ++i) {
    for (long j = k; j < i; ++j) rows.cells[i][j] = rows.cells[j][i];
  }
}

// One stage without fractions: each cell below and right of the pivot becomes the 2x2 minor
// with the pivot row, divided exactly by the divisor; while the rows are symmetric, the cells
// on and above the diagonal alone. False when a division leaves a remainder.
bool EliminateBelow(IntegerRows& rows, long k, const BigInt& divisor) {
  const auto& pivot_row = rows.cells[k];
  const bool divide = divisor != 1;
  // Room for the products, kept from cell to cell.
  BigInt minor, product, remainder;
  for (long i = k + 1; i <= rows.n; ++i) {
    auto& row = rows.cells[i];
    const BigInt& factor = rows.symmetric ? pivot_row[i] : row[k];
    for (long j = rows.symmetric ? i : k + 1; j <= rows.n + 1; ++j) {
      boost::multiprecision::multiply(minor, pivot_row[k], row[j]);
      boost::multiprecision::multiply(product, factor, pivot_row[j]);
      minor -= product;
      if (!divide) {
        row[j].swap(minor);
      } else {
        boost::multiprecision::divide_qr(minor, divisor, row[j], remainder);
        if (remainder != 0) return false;
      }
    }
    row[k] = 0;
  }
  return true;
}

bool HasZeroDiagonal(const IntegerRows& rows, long k) {
  for (long i = k; i <= rows.n; ++i) {
    if (rows.cells[i][i] == 0) return true;
  }
  return false;
}

// Stages 1..n; `reached` is the stage whose exchanges failed. An exchange of rows ends the
// symmetry, so the cells below the diagonal are brought up to date before any is looked for.
Outcome Reduce(IntegerRows& rows, Exchange exchange, BigInt divisor, long& reached) {
  for (long k = 1; k <= rows.n; ++k) {
    reached = k;
    if (rows.symmetric && HasZeroDiagonal(rows, k)) EndSymmetry(rows, k);
    const bool pivot = exchange == Exchange::kEveryDiagonal ? MakeDiagonalNonZero(rows, k)
                                                            : MakePivotNonZero(rows, k);
    if (!pivot) return Outcome::kRefused;
    if (!EliminateBelow(rows, k, divisor)) return Outcome::kInexact;
    divisor = rows.cells[k][k];
  }
  reached = rows.n + 1;
  return Outcome::kReduced;
}

Outcome ReduceFrom(const IntegerRows& start, Exchange exchange, IntegerRows& rows, long& reached) {
  rows = start;
  Outcome outcome = Reduce(rows, exchange, start.first_divisor, reached);
  if (outcome == Outcome::kInexact) {
    rows = start;
    outcome = Reduce(rows, exchange, 1, reached);
  }
  return outcome;
}

ExactNumber Ratio(const BigInt& numerator, const BigInt& denominator) {
  ExactNumber ratio;
  ratio.numerator = denominator < 0 ? BigInt(-numerator) : numerator;
  ratio.denominator = denominator < 0 ? BigInt(-denominator) : denominator;
  return ratio;
}

// Back substitution without fractions: y(i) = x(i) * det is an integer, and each division by a
// pivot is exact.
void WriteRoots(const IntegerRows& rows, EquationRoots& x) {
  const long n = rows.n;
  const BigInt& det = rows.cells[n][n];
  std::vector<BigInt> y(n + 1);
  for (long i = n; i >= 1; --i) {
    BigInt sum = det * rows.cells[i][n + 1];
    for (long j = i + 1; j <= n; ++j) sum -= rows.cells[i][j] * y[j];
    y[i] = sum / rows.cells[i][i];
  }
  for (long i = 1; i <= n; ++i) {
    const ExactNumber root = Ratio(y[i], det);
    x(i) = RoundQuotient(root.numerator, root.denominator);
  }
}

// Rows 1..done reduced to ones on the diagonal, the rest as the elimination holds them; column
// 0 follows its row.
void WriteMatrix(const IntegerRows& rows, long done, EquationMatrix& a) {
  const long n = rows.n;
  std::vector<ExactNumber> column_zero(n + 1);
  for (long i = 1; i <= n; ++i) column_zero[i] = a(rows.origin[i], 0);
  for (long i = 1; i <= n; ++i) {
    a(i, 0) = column_zero[i];
    for (long j = 1; j <= n + 1; ++j) {
      if (i > done) {
        a(i, j) = Ratio(rows.cells[i][j], 1);
      } else {
        a(i, j) = j < i ? ExactNumber(0.0f) : Ratio(rows.cells[i][j], rows.cells[i][i]);
      }
    }
  }
}

}  // namespace exact

using namespace exact;

bool SolveExactly(EquationMatrix& a, long n, EquationRoots& x) {
  if (n <= 0) {
    x(n) = a(n, n + 1).ToSingle();
    return true;
  }
  IntegerRows start = ToIntegers(a, n);
  start.symmetric = IsSymmetric(start);
  IntegerRows first, second;
  long first_reached = 0, second_reached = 0;
  const IntegerRows* solved = nullptr;
  if (ReduceFrom(start, Exchange::kEveryDiagonal, first, first_reached) == Outcome::kReduced) {
    solved = &first;
  } else if (ReduceFrom(start, Exchange::kPivotOnly, second, second_reached) == Outcome::kReduced) {
    solved = &second;
  }
  if (solved == nullptr) {
    WriteMatrix(first, first_reached - 1, a);
    return false;
  }
  WriteRoots(*solved, x);
  WriteMatrix(*solved, n, a);
  return true;
}

}  // namespace slau
