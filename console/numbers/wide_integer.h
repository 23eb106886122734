#pragma once
// Exact integer arithmetic for the decimal conversions of singles and doubles: unsigned numbers
// of up to eight 32-bit words and the powers of five they need. Only 32-bit words and 64-bit
// products are used (no wider type and no library conversion), so every target gives the same
// bits.

#include <array>
#include <bit>
#include <cstdint>

namespace slau::wide {

inline constexpr int kWords = 8;

struct Integer {
  std::uint32_t word[kWords] = {};  // least significant first

  static constexpr Integer Of(std::uint64_t value) {
    Integer result;
    result.word[0] = static_cast<std::uint32_t>(value);
    result.word[1] = static_cast<std::uint32_t>(value >> 32);
    return result;
  }

  // Position of the highest set bit plus one; 0 for zero.
  constexpr int BitLength() const {
    for (int i = kWords - 1; i >= 0; --i) {
      if (word[i] != 0) return 32 * i + 32 - std::countl_zero(word[i]);
    }
    return 0;
  }

  // The 64 bits from bit `from` up (bits past the top are 0).
  constexpr std::uint64_t Bits(int from) const {
    std::uint64_t result = 0;
    for (int i = 0; i < 3; ++i) {
      const int index = from / 32 + i;
      const int at = 32 * i - from % 32;  // where the word's bit 0 lands in the result
      if (index >= kWords || at >= 64) break;
      result |= at >= 0 ? std::uint64_t{word[index]} << at : word[index] >> -at;
    }
    return result;
  }

  // True when a bit below position `below` is set.
  constexpr bool AnyBitBelow(int below) const {
    for (int i = 0; i < kWords && 32 * i < below; ++i) {
      const int bits = below - 32 * i;
      const std::uint32_t mask = bits >= 32 ? ~0u : (std::uint32_t{1} << bits) - 1;
      if ((word[i] & mask) != 0) return true;
    }
    return false;
  }

  constexpr void ShiftLeft(int bits) {
    const int words = bits / 32, rest = bits % 32;
    for (int i = kWords - 1; i >= 0; --i) {
      std::uint32_t value = i >= words ? word[i - words] << rest : 0;
      if (rest != 0 && i > words) value |= word[i - words - 1] >> (32 - rest);
      word[i] = value;
    }
  }
};

// a * b for an a of `length` words and a 64-bit b; the caller keeps the product within eight
// words.
constexpr Integer Multiply(const Integer& a, int length, std::uint64_t b) {
  const std::uint32_t halves[2] = {static_cast<std::uint32_t>(b),
                                   static_cast<std::uint32_t>(b >> 32)};
  Integer product;
  for (int i = 0; i < 2; ++i) {
    if (halves[i] == 0) continue;
    std::uint64_t carry = 0;
    for (int j = 0; j < length && i + j < kWords; ++j) {
      carry += std::uint64_t{halves[i]} * a.word[j] + product.word[i + j];
      product.word[i + j] = static_cast<std::uint32_t>(carry);
      carry >>= 32;
    }
    if (i + length < kWords) product.word[i + length] = static_cast<std::uint32_t>(carry);
  }
  return product;
}

constexpr int Compare(const Integer& a, const Integer& b) {
  for (int i = kWords - 1; i >= 0; --i) {
    if (a.word[i] != b.word[i]) return a.word[i] < b.word[i] ? -1 : 1;
  }
  return 0;
}

// a - b for a >= b.
constexpr Integer Subtract(const Integer& a, const Integer& b) {
  Integer difference;
  std::uint32_t borrow = 0;
  for (int i = 0; i < kWords; ++i) {
    const std::uint64_t taken = std::uint64_t{b.word[i]} + borrow;
    difference.word[i] = static_cast<std::uint32_t>(a.word[i] - taken);
    borrow = a.word[i] < taken ? 1 : 0;
  }
  return difference;
}

inline constexpr int kLargestPowerOfFive = 64;  // 5^64 < 2^149

struct PowerOfFive {
  Integer value;
  int bits;   // BitLength of the value
  int words;  // words in use
};

inline constexpr std::array<PowerOfFive, kLargestPowerOfFive + 1> kPowersOfFive = [] {
  std::array<PowerOfFive, kLargestPowerOfFive + 1> powers{};
  Integer power = Integer::Of(1);
  for (auto& entry : powers) {
    entry = {power, power.BitLength(), (power.BitLength() + 31) / 32};
    power = Multiply(power, entry.words, 5);
  }
  return powers;
}();

// floor(2^(BitLength(5^q) + 127) / 5^q) for q = 1..64: 128-bit reciprocals, by long division.
inline constexpr std::array<Integer, kLargestPowerOfFive + 1> kReciprocalsOfFive = [] {
  std::array<Integer, kLargestPowerOfFive + 1> reciprocals{};
  for (int q = 1; q <= kLargestPowerOfFive; ++q) {
    const Integer& divisor = kPowersOfFive[q].value;
    // The dividend is a 1 followed by BitLength + 127 zeros; its leading 1 alone is below the
    // divisor. The remainder stays below the divisor, so it never outgrows the words.
    Integer remainder = Integer::Of(1);
    Integer quotient;
    for (int step = kPowersOfFive[q].bits + 126; step >= 0; --step) {
      remainder.ShiftLeft(1);
      if (Compare(remainder, divisor) >= 0) {
        remainder = Subtract(remainder, divisor);
        quotient.word[step / 32] |= std::uint32_t{1} << (step % 32);
      }
    }
    reciprocals[q] = quotient;
  }
  return reciprocals;
}();

// floor(m * 2^shift / 5^q) for q = 1..64, or one less: the product with the reciprocal. The
// caller keeps m * 2^shift below 2^(bits of 5^q + 127).
constexpr std::uint64_t EstimateQuotient(std::uint64_t m, int shift, int q) {
  return Multiply(kReciprocalsOfFive[q], 4, m).Bits(kPowersOfFive[q].bits + 127 - shift);
}

// floor(m * 2^shift / 5^q) exactly, and whether the division leaves a remainder; m * 2^shift
// below 2^(bits of 5^q + 127) and within eight words, the quotient below 2^64.
constexpr std::uint64_t DivideByPowerOfFive(std::uint64_t m, int shift, int q, bool& remainder) {
  const PowerOfFive& divisor = kPowersOfFive[q];
  std::uint64_t quotient = EstimateQuotient(m, shift, q);
  if (divisor.bits < 63) {
    // The remainder before the correction is below twice the divisor, under 2^64: it is the
    // same taken modulo 2^64, from the low words alone.
    const std::uint64_t five = divisor.value.Bits(0);
    const std::uint64_t low = shift < 64 ? m << shift : 0;
    std::uint64_t rest = low - quotient * five;
    if (rest >= five) {
      rest -= five;
      ++quotient;
    }
    remainder = rest != 0;
    return quotient;
  }
  Integer dividend = Integer::Of(m);
  dividend.ShiftLeft(shift);
  Integer rest = Subtract(dividend, Multiply(divisor.value, divisor.words, quotient));
  if (Compare(rest, divisor.value) >= 0) {
    rest = Subtract(rest, divisor.value);
    ++quotient;
  }
  remainder = rest.BitLength() != 0;
  return quotient;
}

}  // namespace slau::wide
