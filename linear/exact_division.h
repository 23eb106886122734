#pragma once
// Division of big integers that is expected to leave no remainder, as the fraction-free
// elimination divides. It runs from the lowest limb up: each limb of the quotient is one
// product with the divisor's inverse modulo the limb base, with no trial quotients to correct,
// and nothing is allocated once the numbers have their room.

#include "linear/exact_number.h"

namespace slau {

class ExactDivisor {
 public:
  explicit ExactDivisor(const BigInt& divisor);  // not 0

  // value / divisor into quotient, value used up as room for the work. False when the division
  // leaves a remainder; quotient is then unspecified.
  bool Divide(BigInt& value, BigInt& quotient) const;

 private:
  using Limb = boost::multiprecision::limb_type;
  BigInt odd_;          // the divisor's magnitude without its trailing zero bits
  unsigned zeros_ = 0;  // its trailing zero bits
  Limb inverse_ = 0;    // odd_ times it is 1 modulo the limb base
  bool negative_ = false;
};

}  // namespace slau
