#pragma once
// Exact values for the solver and the fit. Every finite single is an integer times a power of
// two, so sums, products and quotients of singles are held without rounding in big integers;
// a result is rounded to a single once, when it is stored.

#ifdef SLAU_WITH_GMP
#include <boost/multiprecision/gmp.hpp>
#else
#include <boost/multiprecision/cpp_int.hpp>
#endif

namespace slau {

// GMP's integers where the build has GMP (natively), Boost's own elsewhere (the browser, Windows);
// without expression templates: fewer instantiations keep the browser file small.
#ifdef SLAU_WITH_GMP
using BigInt =
    boost::multiprecision::number<boost::multiprecision::gmp_int, boost::multiprecision::et_off>;
#else
using BigInt = boost::multiprecision::number<boost::multiprecision::cpp_int_backend<>,
                                             boost::multiprecision::et_off>;
#endif

// mantissa * 2^exponent.
struct Dyadic {
  BigInt mantissa;
  long exponent = 0;
};

// A finite single exactly, its mantissa odd (or 0). An infinity counts as the largest single of its
// sign, NaN as 0.
Dyadic ExactSingle(float value);
Dyadic operator*(const Dyadic& a, const Dyadic& b);
Dyadic operator+(const Dyadic& a, const Dyadic& b);
Dyadic operator-(const Dyadic& a, const Dyadic& b);
Dyadic Magnitude(Dyadic a);
// -1, 0 or 1 as a is below, equal to or above b.
int Compare(const Dyadic& a, const Dyadic& b);

// numerator / denominator, the denominator positive; not reduced.
struct ExactNumber {
  BigInt numerator;
  BigInt denominator = 1;

  ExactNumber() = default;
  // The single as it is stored; the matrix cells take typed numbers this way.
  ExactNumber(float value);  // NOLINT(google-explicit-constructor)
  ExactNumber(const Dyadic& value, const BigInt& over);

  // The nearest single, ties to even.
  float ToSingle() const;
  explicit operator float() const { return ToSingle(); }
};

// Equal values, whatever their denominators.
bool operator==(const ExactNumber& a, const ExactNumber& b);

}  // namespace slau
