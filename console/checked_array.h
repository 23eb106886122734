#pragma once
// Program-wide vectors and matrices, subscripted as the screens write them: RootVector(i),
// CoefficientMatrix(i, j). Every subscript is range-checked: an index outside the vector's or
// matrix's range is a bug in the program, never input, so it stops the process loudly.

#include <array>
#include <concepts>
#include <cstdio>
#include <cstdlib>

namespace slau {

[[noreturn]] inline void IndexOutOfRange(const char* what, long index, long size) {
  std::fprintf(stderr, "slau: %s index %ld outside 0..%ld\n", what, index, size - 1);
  std::abort();
}

template <typename T, long kSize>
class CheckedVector {
 public:
  T& operator()(long i) { return items_[Check(i)]; }
  const T& operator()(long i) const { return items_[Check(i)]; }
  // A subscript computed from a single goes through RoundToWhole first.
  template <std::floating_point F>
  T& operator()(F) const = delete;
  static constexpr long size() { return kSize; }
  void Fill(const T& value) { items_.fill(value); }

 private:
  static std::size_t Check(long i) {
    if (i < 0 || i >= kSize) IndexOutOfRange("vector", i, kSize);
    return static_cast<std::size_t>(i);
  }
  std::array<T, kSize> items_{};
};

template <typename T, long kRows, long kColumns>
class CheckedMatrix {
 public:
  T& operator()(long i, long j) { return items_[Check(i, j)]; }
  const T& operator()(long i, long j) const { return items_[Check(i, j)]; }
  template <std::floating_point F>
  T& operator()(F, long) const = delete;
  template <std::floating_point F>
  T& operator()(long, F) const = delete;
  void Fill(const T& value) { items_.fill(value); }

 private:
  static std::size_t Check(long i, long j) {
    if (i < 0 || i >= kRows) IndexOutOfRange("matrix row", i, kRows);
    if (j < 0 || j >= kColumns) IndexOutOfRange("matrix column", j, kColumns);
    return static_cast<std::size_t>(i * kColumns + j);
  }
  std::array<T, kRows * kColumns> items_{};
};

}  // namespace slau
