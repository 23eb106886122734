/*
 * Runs the linear-system solver directly on a headless console, without the menu or typed entry. A
 * bench holds the console, the workspace and the caller: Enter fills the workspace, Solve reduces
 * it in place, and the accessors then read the roots, the reduced matrix and the screen. Expected
 * roots are worked out by hand or come from a separate elimination in double precision. The table
 * tests build a new bench for each case, because roots and screen output stay in a bench from one
 * solve to the next.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "console/text/console.h"
#include "linear/solve_system.h"
#include "linear/system_table.h"
#include "platform/headless/headless_platform.h"
#include "tests/support/expected_screen.h"
#include "tests/support/session.h"

namespace slau {
namespace {

using testing::AttributeAt;
using testing::RowHasAttribute;
using testing::RowText;

// Each row: the coefficients of one equation, then its right-hand side.
using System = std::vector<std::vector<double>>;

constexpr std::uint8_t kOnCyan = MakeAttribute(0, 3);
constexpr std::uint8_t kBlueOnCyan = MakeAttribute(1, 3);
constexpr std::uint8_t kWhiteOnGreen = MakeAttribute(15, 2);
constexpr std::uint8_t kWhiteOnRed = MakeAttribute(15, 4);
// Marks a root the solver has not written; it works as long as no tested system has 123 as a root.
constexpr float kUntouched = 123.0f;

// The roots in double precision by Gauss-Jordan elimination with partial pivoting, as a
// reference that shares nothing with the program's solver. Empty for a singular system.
std::vector<double> ReferenceRoots(System a) {
  // The system is taken by value, since the elimination overwrites it.
  const std::size_t n = a.size();
  for (std::size_t k = 0; k < n; ++k) {
    std::size_t pivot = k;
    for (std::size_t i = k + 1; i < n; ++i) {
      if (std::fabs(a[i][k]) > std::fabs(a[pivot][k])) pivot = i;
    }
    // The largest candidate is 0 only if the whole rest of the column is 0. The test is for exact
    // zero, so a system made nearly singular by rounding still gets roots.
    if (a[pivot][k] == 0) return {};
    std::swap(a[k], a[pivot]);
    // Rows above the pivot are cleared as well as those below. The matrix ends up diagonal, and
    // each root is then one division, without back substitution.
    for (std::size_t i = 0; i < n; ++i) {
      if (i == k) continue;
      // The factor must be computed before the inner loop, whose first step sets a[i][k] to about
      // zero. Columns left of k are already cleared in row k, so the loop can start at k.
      const double factor = a[i][k] / a[k][k];
      for (std::size_t j = k; j <= n; ++j) a[i][j] -= factor * a[k][j];
    }
  }
  std::vector<double> roots(n);
  for (std::size_t i = 0; i < n; ++i) roots[i] = a[i][n] / a[i][i];
  return roots;
}

// The solver on a fresh console and workspace: the text screen cleared to white on black, every
// root 123, and the linear-system program as the caller.
struct SolverBench {
  // The body runs after the members are built, so the console is ready for use. The known colours,
  // 7 on 0, let the tests tell which parts of the screen the solver has touched.
  SolverBench() {
    console.EnterTextMode();
    console.SetColour(7, 0);
    console.ClearScreen();
    equations.RootVector.Fill(kUntouched);
  }

  // Copies a system counted from 0 into the workspace, which is counted from 1, with the
  // right-hand sides in column n + 1. Only these n by n + 1 cells are written, so column 0 and the
  // cells outside the system keep what they held.
  void Enter(const System& system) {
    const long n = static_cast<long>(system.size());
    equations.SystemOrder = static_cast<float>(n);
    for (long i = 1; i <= n; ++i) {
      for (long j = 1; j <= n + 1; ++j) {
        // The solver gets singles, so exact expected roots must be worked out from the rounded
        // coefficients, not from the decimal ones in the table.
        equations.CoefficientMatrix(i, j) = static_cast<float>(system[i - 1][j - 1]);
      }
    }
    SetColumnLabels(equations, n);
  }
  // Solves whatever the workspace holds, which lets a test change single cells between Enter and
  // Solve.
  void Solve() { SolveSystem(console, equations, caller); }
  void Solve(const System& system) {
    Enter(system);
    Solve();
  }
  float Root(long i) const { return equations.RootVector(i); }
  // The matrix holds exact numbers; this is the element rounded to a single.
  float A(long i, long j) const { return equations.CoefficientMatrix(i, j).ToSingle(); }
  const Display& display() const { return console.display(); }
  bool ShowsNoSolution() const {
    // Both text and colour must match: the message is 30 characters, columns 25 to 54.
    return RowText(display(), 19, 25, 30) == "  Система не имеет решения !  " &&
           RowHasAttribute(display(), 19, 25, 54, kWhiteOnRed);
  }
  bool ShowsPrompt() const {
    return RowText(display(), 23, 2, 27) == "   Press any key to exit.  " &&
           RowHasAttribute(display(), 23, 2, 28, kWhiteOnGreen);
  }
  bool ShowsRootPanel() const { return RowText(display(), 8, 5, 16) == "Корни уравнения:"; }

  // Members are built in the order they are declared, and the console takes the platform, so the
  // platform must stay above it.
  HeadlessPlatform platform;
  Console console{platform};
  EquationWorkspace equations;
  SolverCaller caller = SolverCaller::kLinearSystem;
};

// The fixture is itself a bench, so the tests can call Solve, Root and the rest directly. Tests
// with several cases make local benches instead.
class SolverTest : public ::testing::Test, public SolverBench {};

struct SolvableCase {
  const char* name;
  System system;
  std::vector<float> roots;  // worked out by hand; empty: compare with the reference in double
};

TEST_F(SolverTest, SolvesRegularSystems) {
  // Diagonally dominant systems of every order, so that single precision stays close to the
  // reference.
  auto dominant = [](int n) {
    System s(n, std::vector<double>(n + 1));
    for (int i = 0; i < n; ++i) {
      // Off the diagonal the values run from -4 to 4, against 20 and more on it. The entries are
      // whole numbers and the right-hand sides end in .5, so converting them to singles loses
      // nothing.
      for (int j = 0; j < n; ++j) s[i][j] = i == j ? 20 + i : ((i * 7 + j * 3) % 9) - 4;
      s[i][n] = (i * 5) % 11 - 5.5;
    }
    return s;
  };
  const SolvableCase cases[] = {
      {"one unknown", {{4, 3}}, {0.75f}},
      {"2x + 3y = 8, x - y = -1", {{2, 3, 8}, {1, -1, -1}}, {1, 2}},
      {"first diagonal zero, exchanged", {{0, 1, 0, 2}, {1, 1, 0, 3}, {3, 4, 1, 10}}, {1, 2, -1}},
      {"two exchanges in one stage", {{0, 0, 1, 3}, {1, 0, 0, 1}, {1, 1, 1, 6}}, {1, 2, 3}},
      {"negative pivots", {{-2, 1, -4}, {1, -4, 9}}, {1, -2}},
      {"symmetric, a zero diagonal after the first stage",
       {{1, 1, 2, 9}, {1, 1, 1, 6}, {2, 1, 1, 7}},
       {1, 2, 3}},
      {"order 3", dominant(3), {}},
      {"order 6", dominant(6), {}},
      {"order 10", dominant(10), {}},
      {"order 11 fills the workspace", dominant(11), {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SolverBench solver;
    solver.Solve(c.system);
    const long n = static_cast<long>(c.system.size());
    const std::vector<double> reference = ReferenceRoots(c.system);
    // ReferenceRoots returns nothing for a singular system; stopping here keeps the loop from
    // indexing an empty vector.
    ASSERT_EQ(reference.size(), c.system.size());
    for (long i = 1; i <= n; ++i) {
      if (!c.roots.empty()) {
        EXPECT_EQ(solver.Root(i), c.roots[i - 1]) << "root " << i;
      }
      // The tolerance is relative for roots larger than 1 and absolute for smaller ones, so a root
      // near 0 is not held to an impossible precision. Cases with roots worked out by hand must
      // pass this check as well as the exact one.
      EXPECT_NEAR(solver.Root(i), reference[i - 1],
                  1e-5 * std::max(1.0, std::fabs(reference[i - 1])))
          << "root " << i;
      // The matrix is left reduced: ones on the diagonal, zeros below.
      EXPECT_EQ(solver.A(i, i), 1.0f) << "row " << i;
      // Only the part below the diagonal is checked; above it the reduced coefficients remain.
      for (long l = i + 1; l <= n; ++l) EXPECT_EQ(solver.A(l, i), 0.0f) << "row " << l;
    }
    EXPECT_FALSE(solver.ShowsNoSolution());
  }
}

TEST_F(SolverTest, RootsAndReducedRowsAreExactRoundedOnce) {
  // Worked in fractions: the roots are -9/13, 6/13 and 17/13; the reduced rows are
  // (1, 1/3, 2/3 | 1/3), (0, 1, 1/8 | 5/8) and (0, 0, 1 | 17/13). Each is rounded once.
  Solve({{3, 1, 2, 1}, {1, 3, 1, 2}, {2, 1, 3, 3}});
  EXPECT_EQ(Root(1), -0x1.627628p-1f);
  EXPECT_EQ(Root(2), 0x1.d89d8ap-2f);
  EXPECT_EQ(Root(3), 0x1.4ec4ecp+0f);
  // Row 2 less a third of row 1 is (0, 8/3, 1/3 | 5/3), and dividing by the pivot 8/3 gives 1/8
  // and 5/8. Row 3 goes the same way to 39/24 | 51/24, which is 17/13.
  const float reduced[3][4] = {{1, 0x1.555556p-2f, 0x1.555556p-1f, 0x1.555556p-2f},
                               {0, 1, 0x1p-3f, 0x1.4p-1f},
                               {0, 0, 1, 0x1.4ec4ecp+0f}};
  for (long i = 1; i <= 3; ++i) {
    for (long j = 1; j <= 4; ++j) EXPECT_EQ(A(i, j), reduced[i - 1][j - 1]) << i << "," << j;
  }
}

// The first n columns of the Hilbert matrix as typed to 7 digits; the right-hand sides are the
// typed row sums, to 7 digits too.
System TypedHilbert(int n) {
  const double rows[10][11] = {
      {1, .5, .3333333, .25, .2, .1666667, .1428571, .125, .1111111, .1, 2.928968},
      {.5, .3333333, .25, .2, .1666667, .1428571, .125, .1111111, .1, .09090909, 2.019877},
      {.3333333, .25, .2, .1666667, .1428571, .125, .1111111, .1, .09090909, .08333333, 1.603211},
      {.25, .2, .1666667, .1428571, .125, .1111111, .1, .09090909, .08333333, .07692308, 1.3468},
      {.2, .1666667, .1428571, .125, .1111111, .1, .09090909, .08333333, .07692308, .07142857,
       1.168229},
      {.1666667, .1428571, .125, .1111111, .1, .09090909, .08333333, .07692308, .07142857,
       .06666667, 1.034896},
      {.1428571, .125, .1111111, .1, .09090909, .08333333, .07692308, .07142857, .06666667, .0625,
       .9307289},
      {.125, .1111111, .1, .09090909, .08333333, .07692308, .07142857, .06666667, .0625, .05882353,
       .8466954},
      {.1111111, .1, .09090909, .08333333, .07692308, .07142857, .06666667, .0625, .05882353,
       .05555556, .7772509},
      {.1, .09090909, .08333333, .07692308, .07142857, .06666667, .0625, .05882353, .05555556,
       .05263158, .7187714},
  };
  // The last column above holds the sums of all ten columns, so order 5 needs sums of its own. For
  // other orders the right-hand sides would not belong to the shortened rows.
  const double sums5[5] = {2.283333, 1.45, 1.092857, .8845238, .7456349};
  System s(n, std::vector<double>(n + 1));
  for (int i = 0; i < n; ++i) {
    for (int j = 0; j < n; ++j) s[i][j] = rows[i][j];
    s[i][n] = n == 5 ? sums5[i] : rows[i][10];
  }
  return s;
}

// The typed digits are rounded, so the roots are not all 1. The matrix magnifies those small
// errors: at order 10 one exact root is about -83. A solver that rounded on the way would land
// elsewhere, so equality here tests the exact arithmetic.
TEST_F(SolverTest, HardSystemsGetTheirExactRootsRoundedOnce) {
  // Every expected root worked out in exact fractions from the singles of the system.
  System singular(10, std::vector<double>(11));
  // Rows 1 to 9 get small whole numbers with 1 added on the diagonal. Row 10 becomes the sum of
  // rows 1 and 2, right-hand side included; whole numbers this small stay exact as singles, so the
  // dependence is exact too.
  for (int i = 0; i < 10; ++i) {
    for (int j = 0; j <= 10; ++j)
      singular[i][j] = i == 9 ? 0 : (i * 7 + j * j * 3) % 11 - 5 + (i == j);
  }
  for (int j = 0; j <= 10; ++j) singular[9][j] = singular[0][j] + singular[1][j];
  // In the nearly singular case the rows differ by 2^-23 * y = 2^-22, which gives y = 2 and x = 0.
  // Both odd-looking values fit a single exactly, so the difference reaches the solver.
  const SolvableCase cases[] = {
      {"Hilbert, order 5",
       TypedHilbert(5),
       {0x1.ffedep-1f, 0x1.009ef6p+0f, 0x1.fad784p-1f, 0x1.03cbcp+0f, 0x1.fc5b14p-1f}},
      {"Hilbert, order 10",
       TypedHilbert(10),
       {0x1.fac9cp-1f, 0x1.7c1484p+0f, -0x1.0a4d14p+2f, 0x1.475ea8p+4f, -0x1.653a26p+4f,
        -0x1.beb734p+3f, 0x1.0bbd58p+5f, 0x1.3f1eccp+5f, -0x1.4ca70ap+6f, 0x1.2ab11cp+5f}},
      // 4607/233, 4077/233, 5633/233, 1203/233.
      {"integers, order 4",
       {{3, -7, 2, 5, 11}, {4, 1, -6, 9, -2}, {-8, 5, 3, 1, 7}, {2, 6, -5, -4, 3}},
       {0x1.3c5c4ap+4f, 0x1.17f736p+4f, 0x1.82d0c2p+4f, 0x1.4a7012p+2f}},
      {"nearly singular: the second row differs by 2^-23",
       {{1, 1, 2}, {1, 1 + 0x1p-23, 2 + 0x1p-22}},
       {0, 2}},
      {"order 10, row 10 the sum of rows 1 and 2", singular, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SolverBench solver;
    solver.Solve(c.system);
    // Here an empty list of roots means that the system must be reported as having no solution,
    // not that a reference is used.
    EXPECT_EQ(solver.ShowsNoSolution(), c.roots.empty());
    for (std::size_t i = 1; i <= c.roots.size(); ++i) {
      EXPECT_EQ(solver.Root(static_cast<long>(i)), c.roots[i - 1]) << "root " << i;
    }
  }
}

TEST_F(SolverTest, ExchangesCarryColumnZeroUnscaled) {
  Enter({{0, 1, 0, 2}, {1, 1, 0, 3}, {3, 4, 1, 10}});
  // Column 0 is no part of the system, but it travels with its row. The zero at (1, 1) makes rows
  // 1 and 2 change places, so 100 and 200 swap. The elimination leaves the column alone:
  // subtracting 3 times row 1 from row 3 would have turned 300 into -300.
  equations.CoefficientMatrix(1, 0) = 100;
  equations.CoefficientMatrix(2, 0) = 200;
  equations.CoefficientMatrix(3, 0) = 300;
  equations.CoefficientMatrix(4, 4) = 7;  // outside the system
  Solve();
  EXPECT_EQ(A(1, 0), 200);
  EXPECT_EQ(A(2, 0), 100);
  EXPECT_EQ(A(3, 0), 300);
  EXPECT_EQ(A(4, 4), 7);
}

TEST_F(SolverTest, SolvesRegularSystemsThatItsOwnReductionRefuses) {
  struct MendedCase {
    const char* name;
    System system;
    std::vector<float> roots;
  };
  // In each case the last diagonal element is 0 at the start or becomes 0 on the way. In the
  // third, row 3 less row 1 is (0, 1, 0 | 1), although the system has the single solution 1, 1, 1.
  const MendedCase cases[] = {
      {"x + y = 3, x = 1", {{1, 1, 3}, {1, 0, 1}}, {1, 2}},
      {"last diagonal zero from the start", {{1, 1, 1, 6}, {1, 2, 3, 14}, {1, 1, 0, 3}}, {1, 2, 3}},
      {"last diagonal zero after the first stage",
       {{1, 1, 1, 3}, {1, 2, 2, 5}, {1, 2, 1, 4}},
       {1, 1, 1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SolverBench solver;
    solver.Solve(c.system);
    const long n = static_cast<long>(c.system.size());
    for (long i = 1; i <= n; ++i) EXPECT_EQ(solver.Root(i), c.roots[i - 1]) << "root " << i;
    EXPECT_FALSE(solver.ShowsNoSolution());
    EXPECT_TRUE(solver.ShowsRootPanel());
    for (long i = 1; i <= n; ++i) {
      EXPECT_EQ(solver.A(i, i), 1.0f) << "row " << i;
      for (long l = i + 1; l <= n; ++l) EXPECT_EQ(solver.A(l, i), 0.0f) << "row " << l;
    }
  }
  // The workspace keeps the textbook reduction of x + y = 3, x = 1: (1 1 | 3), (0 1 | 2).
  SolverBench solver;
  solver.Solve(cases[0].system);
  // The second row less the first is (0, -1 | -2), and dividing it by its pivot -1 gives (0, 1 |
  // 2).
  EXPECT_EQ(solver.A(1, 2), 1);
  EXPECT_EQ(solver.A(1, 3), 3);
  EXPECT_EQ(solver.A(2, 3), 2);
}

TEST_F(SolverTest, ReportsSystemsWithoutSolution) {
  const struct {
    const char* name;
    System system;
  } cases[] = {
      {"one unknown, zero coefficient", {{0, 5}}},
      {"two equal equations", {{1, 1, 2}, {1, 1, 2}}},
      {"a zero column", {{0, 1, 2}, {0, 3, 4}}},
      {"two equal equations among three", {{1, 1, 1, 2}, {1, 1, 1, 2}, {1, 2, 3, 4}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SolverBench solver;
    solver.Solve(c.system);
    EXPECT_TRUE(solver.ShowsNoSolution());
    EXPECT_TRUE(solver.ShowsPrompt());
    EXPECT_FALSE(solver.ShowsRootPanel());
    // The whole root vector is checked, index 0 and the places past n included: a failed solve
    // writes no root at all.
    for (long i = 0; i < EquationRoots::size(); ++i) EXPECT_EQ(solver.Root(i), kUntouched);
  }
}

TEST_F(SolverTest, TheRankTestIsExactAndTinyPivotsAreTaken) {
  // x + 3y = 2 twice is singular, whatever 1/3 rounds to.
  SolverBench twice;
  twice.Solve({{1, 3, 2}, {1, 3, 2}});
  EXPECT_TRUE(twice.ShowsNoSolution());
  EXPECT_EQ(twice.Root(1), kUntouched);

  // A pivot of 1E-30 (as a single, 332307 / 332306998946228968225951765070086144) is taken:
  // the exact roots lie within 1E-30 of 1 and 1.
  SolverBench tiny_pivot;
  // Singles with this pivot would give x2 = 1 and then x1 = (1 - 1) / 1E-30 = 0, because the 1 and
  // the 2 vanish beside 1E30. Only arithmetic that keeps them yields 1 for both.
  tiny_pivot.Solve({{1e-30, 1, 1}, {1, 1, 2}});
  EXPECT_FALSE(tiny_pivot.ShowsNoSolution());
  EXPECT_EQ(tiny_pivot.Root(1), 1.0f);
  EXPECT_EQ(tiny_pivot.Root(2), 1.0f);
}

TEST_F(SolverTest, RootsPastTheSingleRangeAreInfinite) {
  const struct {
    const char* name;
    System system;
    float roots[2];
  } cases[] = {
      // Worked in fractions from the singles nearest 1E-30 and 1E30: x = 1.0000000063E-30 and
      // y = 1 - 1E-60.
      {"large and small coefficients, roots in range",
       {{1e-30, 1e30, 1e30}, {1e30, 1, 2}},
       {0x1.4484cp-100f, 1.0f}},
      {"x = 1E30 / 1E-30", {{1e-30, 0, 1e30}, {0, 1, 2}}, {INFINITY, 2.0f}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SolverBench solver;
    solver.Solve(c.system);
    EXPECT_FALSE(solver.ShowsNoSolution());
    EXPECT_TRUE(solver.ShowsRootPanel());
    EXPECT_EQ(solver.Root(1), c.roots[0]);
    EXPECT_EQ(solver.Root(2), c.roots[1]);
  }
}

TEST_F(SolverTest, ShowsTheRootsInACyanPanel) {
  Solve({{2, 3, 8}, {1, -1, -1}});
  const Display& d = display();
  // Two roots take rows 8 to 11. The columns on either side of the panel, 1 and 27, must keep the
  // colours of the cleared screen.
  for (int row = 8; row <= 11; ++row) {
    EXPECT_EQ(AttributeAt(d, row, 1), MakeAttribute(7, 0)) << "row " << row;
    EXPECT_EQ(AttributeAt(d, row, 27), MakeAttribute(7, 0)) << "row " << row;
  }
  for (int row = 8; row <= 10; ++row) {
    EXPECT_TRUE(RowHasAttribute(d, row, 2, 12, kOnCyan)) << "row " << row;
  }
  EXPECT_TRUE(RowHasAttribute(d, 8, 2, 26, kOnCyan));
  EXPECT_EQ(RowText(d, 8, 2, 25), Blanks(3) + "Корни уравнения:" + Blanks(6));
  EXPECT_EQ(RowText(d, 9, 2, 25), Blanks(3) + "X1" + Blanks(7) + "1" + Blanks(12));
  EXPECT_EQ(RowText(d, 10, 2, 25), Blanks(3) + "X2" + Blanks(7) + "2" + Blanks(12));
  // The blue part covers the number with a blank on either side, three columns for 1; the rest of
  // the row up to 26 is in the panel's own colours.
  EXPECT_TRUE(RowHasAttribute(d, 9, 13, 15, kBlueOnCyan));
  EXPECT_TRUE(RowHasAttribute(d, 9, 16, 26, kOnCyan));
  EXPECT_TRUE(ShowsPrompt());
  EXPECT_EQ(d.cursor_row, 23);
  EXPECT_EQ(d.cursor_column, 29);
  // The colours of the closing prompt stay set after the solver returns, so the caller has to
  // choose its own before it writes.
  EXPECT_EQ(console.foreground(), 15);
  EXPECT_EQ(console.background(), 2);
}

TEST_F(SolverTest, NamesTheTenthRootX0) {
  System s(10, std::vector<double>(11, 0));
  // Each equation is 2 * x(i) = 2 * i, so root i is i.
  for (int i = 0; i < 10; ++i) s[i][i] = 2, s[i][10] = 2 * (i + 1);
  Solve(s);
  for (int i = 1; i <= 10; ++i) EXPECT_EQ(Root(i), static_cast<float>(i));
  EXPECT_EQ(RowText(display(), 17, 5, 12), "X9" + Blanks(7) + "9" + Blanks(2));
  // The name shows only the last digit of the index. The panel has room for ten roots in rows 9 to
  // 18, with the empty row 19 at its foot.
  EXPECT_EQ(RowText(display(), 18, 5, 12), "X0" + Blanks(7) + "10" + Blanks(1));
  EXPECT_TRUE(RowHasAttribute(display(), 19, 2, 26, kOnCyan));
  EXPECT_EQ(AttributeAt(display(), 20, 2), MakeAttribute(7, 0));
}

TEST_F(SolverTest, ShowsNothingForTheApproximationUnlessItFails) {
  caller = SolverCaller::kApproximation;
  // This must be a copy: display() returns a reference to the live screen, which would always
  // agree with itself.
  const Display before = display();
  Solve({{2, 3, 8}, {1, -1, -1}});
  EXPECT_EQ(Root(1), 1);
  EXPECT_EQ(Root(2), 2);
  EXPECT_EQ(testing::ExpectedScreen(MakeAttribute(7, 0)).Differences(display()), "");
  EXPECT_EQ(display().cursor_row, before.cursor_row);
  EXPECT_EQ(display().cursor_column, before.cursor_column);

  // The same bench is used again, so the screen is still blank before this solve. A failure is
  // reported for this caller too.
  Solve({{1, 1, 2}, {1, 1, 2}});
  EXPECT_TRUE(ShowsNoSolution());
  EXPECT_TRUE(ShowsPrompt());
}

TEST_F(SolverTest, AnEmptySystemWritesOnlyRootZero) {
  caller = SolverCaller::kApproximation;
  equations.SystemOrder = 0;
  // With n = 0 the cell (n, n + 1) is (0, 1). Its value turns up as root 0, and the other roots
  // stay as they were.
  equations.CoefficientMatrix(0, 1) = 4.5f;
  Solve();
  EXPECT_EQ(Root(0), 4.5f);
  for (long i = 1; i < EquationRoots::size(); ++i) EXPECT_EQ(Root(i), kUntouched);
  EXPECT_EQ(testing::ExpectedScreen(MakeAttribute(7, 0)).Differences(display()), "");
}

}  // namespace
}  // namespace slau
