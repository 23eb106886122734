#include "linear/exact_division.h"

namespace slau {
// Named, so that the browser build can tell the exact arithmetic by its functions' names.
namespace exact {

using Limb = boost::multiprecision::limb_type;
using DoubleLimb = boost::multiprecision::double_limb_type;
constexpr unsigned kLimbBits = sizeof(Limb) * 8;

// The inverse of an odd limb modulo the limb base: Newton's step doubles the bits that are right,
// and an odd number is its own inverse modulo 8.
Limb InverseOf(Limb odd) {
  Limb inverse = odd;
  for (unsigned bits = 3; bits < kLimbBits; bits *= 2) inverse *= 2 - odd * inverse;
  return inverse;
}

// rest[at..size) -= factor * divisor[0..length); false when that would go below zero.
bool SubtractMultiple(Limb* rest, unsigned at, unsigned size, const Limb* divisor, unsigned length,
                      Limb factor) {
  Limb carry = 0;  // the high limb of the product
  Limb borrow = 0;
  for (unsigned j = 0; j < length; ++j) {
    const DoubleLimb product = static_cast<DoubleLimb>(factor) * divisor[j] + carry;
    carry = static_cast<Limb>(product >> kLimbBits);
    const Limb low = static_cast<Limb>(product);
    Limb& cell = rest[at + j];
    const Limb less = cell - low;
    const Limb next_borrow = (cell < low) | (less < borrow);
    cell = less - borrow;
    borrow = next_borrow;
  }
  DoubleLimb owed = static_cast<DoubleLimb>(carry) + borrow;
  for (unsigned k = at + length; owed != 0; ++k) {
    if (k >= size) return false;
    const Limb cell = rest[k], low = static_cast<Limb>(owed);
    rest[k] = cell - low;
    owed = (owed >> kLimbBits) + (cell < low ? 1 : 0);
  }
  return true;
}

}  // namespace exact

using namespace exact;

ExactDivisor::ExactDivisor(const BigInt& divisor) : odd_(divisor) {
  negative_ = divisor < 0;
  odd_.backend().sign(false);
  zeros_ = static_cast<unsigned>(boost::multiprecision::lsb(odd_));
  odd_ >>= zeros_;
  inverse_ = InverseOf(odd_.backend().limbs()[0]);
}

bool ExactDivisor::Divide(BigInt& value, BigInt& quotient) const {
  if (value == 0) {
    quotient = 0;
    return true;
  }
  const bool negative = (value < 0) != negative_;
  value.backend().sign(false);
  if (boost::multiprecision::lsb(value) < zeros_) return false;
  value >>= zeros_;
  const unsigned size = value.backend().size(), length = odd_.backend().size();
  if (size < length) return false;
  const unsigned limbs = size - length + 1;
  quotient.backend().resize(limbs, limbs);
  Limb* rest = value.backend().limbs();
  Limb* digits = quotient.backend().limbs();
  const Limb* divisor = odd_.backend().limbs();
  for (unsigned i = 0; i < limbs; ++i) {
    // Makes the lowest limb left 0; the limbs above it hold the rest still to divide.
    digits[i] = rest[i] * inverse_;
    if (!SubtractMultiple(rest, i, size, divisor, length, digits[i])) {
      return false;
    }
  }
  for (unsigned k = limbs; k < size; ++k) {
    if (rest[k] != 0) return false;
  }
  quotient.backend().normalize();
  quotient.backend().sign(negative);
  return true;
}

}  // namespace slau
