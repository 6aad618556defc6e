// A binary floating-point number with a 64-bit significand, computed in
// software: the precision in which the fees are evaluated. Every operation
// rounds its exact result once, to nearest with ties to even, to 64
// significant bits; the exponent range is wide enough that no operation on
// values converted from doubles or 32-bit integers overflows or underflows.
// The type does not use long double, so the fees come out the same on every
// compiler and CPU.
#pragma once

#include <bit>
#include <cstdint>

#include "core/bit_cast.h"
#include "core/double_parts.h"

namespace kelmora {

class ExtendedFloat {
 public:
  // Zero.
  constexpr ExtendedFloat() = default;

  // The exact value of a double (NaN and infinities included).
  static constexpr ExtendedFloat fromDouble(double value);
  // The exact value of an integer.
  static constexpr ExtendedFloat fromInteger(std::int64_t value);

  friend constexpr ExtendedFloat operator+(ExtendedFloat a, ExtendedFloat b);
  friend constexpr ExtendedFloat operator-(ExtendedFloat a, ExtendedFloat b);
  friend constexpr ExtendedFloat operator*(ExtendedFloat a, ExtendedFloat b);

  // The nearest double, ties to even; overflow gives an infinity, tiny
  // values become subnormal or zero with the same rounding.
  constexpr double toDouble() const;

  // The parts of a finite non-zero value: value = ±significand × 2^exponent
  // with the top bit of the significand set.
  constexpr bool isNegative() const { return negative_; }
  constexpr std::uint64_t significand() const { return significand_; }
  constexpr std::int32_t exponent() const { return exponent_; }
  constexpr bool isFinite() const { return kind_ == Kind::Zero || kind_ == Kind::Finite; }
  constexpr bool isNaN() const { return kind_ == Kind::NaN; }

 private:
  enum class Kind : std::uint8_t { Zero, Finite, Infinity, NaN };

  static constexpr ExtendedFloat special(Kind kind, bool negative);
  static constexpr ExtendedFloat sum(ExtendedFloat a, ExtendedFloat b, bool negateB);
  // A sum in which a or b is zero, infinite or NaN.
  static constexpr ExtendedFloat sumOfSpecials(ExtendedFloat a, ExtendedFloat b, bool bNegative);

  Kind kind_ = Kind::Zero;
  bool negative_ = false;
  std::int32_t exponent_ = 0;
  std::uint64_t significand_ = 0;
};

// The operations are defined here, inline: the fees call them a few times
// per amount, and a call each would cost more than the arithmetic.
namespace detail {

inline constexpr std::uint64_t kTopBit = std::uint64_t{1} << 63;

// The full 128-bit product of two 64-bit numbers, written with 32-bit halves
// for compilers without a 128-bit integer.
constexpr void multiplyWidePortable(std::uint64_t a, std::uint64_t b, std::uint64_t& hi,
                                    std::uint64_t& lo) {
  const std::uint64_t aLo = a & 0xFFFFFFFFu;
  const std::uint64_t aHi = a >> 32;
  const std::uint64_t bLo = b & 0xFFFFFFFFu;
  const std::uint64_t bHi = b >> 32;
  const std::uint64_t ll = aLo * bLo;
  const std::uint64_t lh = aLo * bHi;
  const std::uint64_t hl = aHi * bLo;
  const std::uint64_t hh = aHi * bHi;
  const std::uint64_t middle = (ll >> 32) + (lh & 0xFFFFFFFFu) + (hl & 0xFFFFFFFFu);
  lo = (middle << 32) | (ll & 0xFFFFFFFFu);
  hi = hh + (lh >> 32) + (hl >> 32) + (middle >> 32);
}

// The same product with the compiler's 128-bit integer where there is one.
constexpr void multiplyWide(std::uint64_t a, std::uint64_t b, std::uint64_t& hi,
                            std::uint64_t& lo) {
#if defined(__SIZEOF_INT128__)
  __extension__ typedef unsigned __int128 Wide;
  const Wide product = static_cast<Wide>(a) * b;
  hi = static_cast<std::uint64_t>(product >> 64);
  lo = static_cast<std::uint64_t>(product);
#else
  multiplyWidePortable(a, b, hi, lo);
#endif
}

// A finite exact result hi:lo × 2^exponent (exponent of bit 0 of lo), with
// sticky set when non-zero bits lie below lo.
struct WideResult {
  bool negative = false;
  std::uint64_t hi = 0;
  std::uint64_t lo = 0;
  bool sticky = false;
  std::int32_t exponent = 0;
};

// Rounds a wide result to nearest, ties to even; hi:lo must not be zero.
constexpr void roundWide(WideResult& r, std::uint64_t& significand, std::int32_t& exponent) {
  int shift = r.hi != 0 ? std::countl_zero(r.hi) : 64 + std::countl_zero(r.lo);
  if (shift >= 64) {
    r.hi = r.lo;
    r.lo = 0;
    shift -= 64;
    r.exponent -= 64;
  }
  if (shift > 0) {
    r.hi = (r.hi << shift) | (r.lo >> (64 - shift));
    r.lo <<= shift;
    r.exponent -= shift;
  }
  const bool roundBit = (r.lo & kTopBit) != 0;
  const bool rest = (r.lo << 1) != 0 || r.sticky;
  significand = r.hi;
  exponent = r.exponent + 64;
  if (roundBit && (rest || (significand & 1) != 0)) {
    ++significand;
    if (significand == 0) {
      significand = kTopBit;
      ++exponent;
    }
  }
}

}  // namespace detail

constexpr ExtendedFloat ExtendedFloat::special(Kind kind, bool negative) {
  ExtendedFloat result;
  result.kind_ = kind;
  result.negative_ = negative;
  return result;
}

constexpr ExtendedFloat ExtendedFloat::fromDouble(double value) {
  const DoubleParts parts = decomposeDouble(value);
  switch (parts.kind) {
    case DoubleParts::Kind::Zero:
      return special(Kind::Zero, parts.negative);
    case DoubleParts::Kind::Infinity:
      return special(Kind::Infinity, parts.negative);
    case DoubleParts::Kind::NaN:
      return special(Kind::NaN, parts.negative);
    case DoubleParts::Kind::Finite:
      break;
  }
  const int shift = std::countl_zero(parts.significand);
  ExtendedFloat result;
  result.kind_ = Kind::Finite;
  result.negative_ = parts.negative;
  result.significand_ = parts.significand << shift;
  result.exponent_ = parts.exponent - shift;
  return result;
}

constexpr ExtendedFloat ExtendedFloat::fromInteger(std::int64_t value) {
  if (value == 0) {
    return ExtendedFloat();
  }
  const bool negative = value < 0;
  // The magnitude in unsigned arithmetic, so that the most negative value
  // does not overflow.
  const std::uint64_t magnitude = negative ? std::uint64_t{0} - static_cast<std::uint64_t>(value)
                                           : static_cast<std::uint64_t>(value);
  const int shift = std::countl_zero(magnitude);
  ExtendedFloat result;
  result.kind_ = Kind::Finite;
  result.negative_ = negative;
  result.significand_ = magnitude << shift;
  result.exponent_ = -shift;
  return result;
}

constexpr ExtendedFloat ExtendedFloat::sumOfSpecials(ExtendedFloat a, ExtendedFloat b,
                                                     bool bNegative) {
  if (a.kind_ == Kind::NaN || b.kind_ == Kind::NaN) {
    return special(Kind::NaN, false);
  }
  if (a.kind_ == Kind::Infinity || b.kind_ == Kind::Infinity) {
    if (a.kind_ == Kind::Infinity && b.kind_ == Kind::Infinity && a.negative_ != bNegative) {
      return special(Kind::NaN, true);
    }
    return a.kind_ == Kind::Infinity ? a : special(Kind::Infinity, bNegative);
  }
  if (b.kind_ == Kind::Zero) {
    if (a.kind_ == Kind::Zero) {
      // Zeros of opposite signs add up to +0 when rounding to nearest.
      return special(Kind::Zero, a.negative_ && bNegative);
    }
    return a;
  }
  ExtendedFloat result = b;  // a is zero
  result.negative_ = bNegative;
  return result;
}

constexpr ExtendedFloat ExtendedFloat::sum(ExtendedFloat a, ExtendedFloat b, bool negateB) {
  const bool bNegative = b.negative_ != negateB;
  if (a.kind_ != Kind::Finite || b.kind_ != Kind::Finite) [[unlikely]] {
    return sumOfSpecials(a, b, bNegative);
  }

  // big has the larger magnitude.
  const bool aIsBigger =
      a.exponent_ > b.exponent_ || (a.exponent_ == b.exponent_ && a.significand_ >= b.significand_);
  const ExtendedFloat& big = aIsBigger ? a : b;
  const ExtendedFloat& small = aIsBigger ? b : a;
  const bool bigNegative = aIsBigger ? a.negative_ : bNegative;
  const bool smallNegative = aIsBigger ? bNegative : a.negative_;

  // Both as 128-bit numbers with the exponent of big's lower half; small is
  // shifted right, bits shifted out of the 128 only set the sticky flag.
  const auto distance =
      static_cast<std::uint64_t>(static_cast<std::int64_t>(big.exponent_) - small.exponent_);
  std::uint64_t smallHi = small.significand_;
  std::uint64_t smallLo = 0;
  bool sticky = false;
  if (distance == 0) {
    // already aligned
  } else if (distance < 64) {
    smallLo = smallHi << (64 - distance);
    smallHi >>= distance;
  } else if (distance == 64) {
    smallLo = smallHi;
    smallHi = 0;
  } else if (distance < 128) {
    sticky = (smallHi << (128 - distance)) != 0;
    smallLo = smallHi >> (distance - 64);
    smallHi = 0;
  } else {
    sticky = true;
    smallLo = 0;
    smallHi = 0;
  }

  detail::WideResult r;
  r.negative = bigNegative;
  r.exponent = big.exponent_ - 64;
  r.sticky = sticky;
  if (bigNegative == smallNegative) {
    r.lo = smallLo;  // big's lower half is zero
    r.hi = big.significand_ + smallHi;
    if (r.hi < big.significand_) {
      // Carry out of 128 bits: one bit to the right.
      r.sticky = r.sticky || (r.lo & 1) != 0;
      r.lo = (r.lo >> 1) | (r.hi << 63);
      r.hi = (r.hi >> 1) | detail::kTopBit;
      ++r.exponent;
    }
  } else {
    // big − (small + f) with 0 < f < 1 unit of lo equals
    // (big − small − 1) + (1 − f): subtract one more and keep the sticky flag.
    const std::uint64_t borrowUnit = sticky ? 1 : 0;
    std::uint64_t lo = std::uint64_t{0} - smallLo;
    std::uint64_t borrow = smallLo != 0 ? 1 : 0;
    if (lo < borrowUnit) {
      borrow += 1;
    }
    lo -= borrowUnit;
    r.lo = lo;
    r.hi = big.significand_ - smallHi - borrow;
    if (r.hi == 0 && r.lo == 0 && !r.sticky) {
      return ExtendedFloat();  // an exact difference of zero is +0
    }
  }

  ExtendedFloat result;
  result.kind_ = Kind::Finite;
  result.negative_ = r.negative;
  detail::roundWide(r, result.significand_, result.exponent_);
  return result;
}

constexpr ExtendedFloat operator+(ExtendedFloat a, ExtendedFloat b) {
  return ExtendedFloat::sum(a, b, false);
}

constexpr ExtendedFloat operator-(ExtendedFloat a, ExtendedFloat b) {
  return ExtendedFloat::sum(a, b, true);
}

constexpr ExtendedFloat operator*(ExtendedFloat a, ExtendedFloat b) {
  using Kind = ExtendedFloat::Kind;
  const bool negative = a.negative_ != b.negative_;
  if (a.kind_ != Kind::Finite || b.kind_ != Kind::Finite) [[unlikely]] {
    if (a.kind_ == Kind::NaN || b.kind_ == Kind::NaN) {
      return ExtendedFloat::special(Kind::NaN, false);
    }
    if (a.kind_ == Kind::Infinity || b.kind_ == Kind::Infinity) {
      if (a.kind_ == Kind::Zero || b.kind_ == Kind::Zero) {
        return ExtendedFloat::special(Kind::NaN, true);
      }
      return ExtendedFloat::special(Kind::Infinity, negative);
    }
    return ExtendedFloat::special(Kind::Zero, negative);
  }
  detail::WideResult r;
  r.negative = negative;
  detail::multiplyWide(a.significand_, b.significand_, r.hi, r.lo);
  r.exponent = a.exponent_ + b.exponent_;
  ExtendedFloat result;
  result.kind_ = Kind::Finite;
  result.negative_ = negative;
  detail::roundWide(r, result.significand_, result.exponent_);
  return result;
}

constexpr double ExtendedFloat::toDouble() const {
  const std::uint64_t sign = negative_ ? detail::kTopBit : 0;
  switch (kind_) {
    case Kind::Zero:
      return bitCast<double>(sign);
    case Kind::Infinity:
      return bitCast<double>(sign | 0x7FF0000000000000u);
    case Kind::NaN:
      return bitCast<double>(sign | 0x7FF8000000000000u);
    case Kind::Finite:
      break;
  }
  // The power of two of the leading bit.
  const std::int64_t leading = static_cast<std::int64_t>(exponent_) + 63;
  if (leading > 1023) {
    return bitCast<double>(sign | 0x7FF0000000000000u);
  }
  // Bits of the significand that do not fit: 11 for a normal double, more
  // for a subnormal one.
  std::int64_t drop = 11;
  if (leading < -1022) {
    drop += -1022 - leading;
  }
  if (drop > 64) {
    return bitCast<double>(sign);  // below half the smallest subnormal
  }
  std::uint64_t kept = drop == 64 ? 0 : significand_ >> drop;
  const bool roundBit = ((significand_ >> (drop - 1)) & 1) != 0;
  const bool rest = (significand_ & ((std::uint64_t{1} << (drop - 1)) - 1)) != 0;
  if (roundBit && (rest || (kept & 1) != 0)) {
    ++kept;
  }
  if (leading < -1022) {
    // Subnormal; a carry into bit 52 gives the smallest normal double.
    return bitCast<double>(sign | kept);
  }
  std::int64_t biased = leading + 1023;
  if (kept == (std::uint64_t{1} << 53)) {
    kept >>= 1;
    ++biased;
    if (biased >= 0x7FF) {
      return bitCast<double>(sign | 0x7FF0000000000000u);
    }
  }
  return bitCast<double>(sign | (static_cast<std::uint64_t>(biased) << 52) |
                         (kept & ((std::uint64_t{1} << 52) - 1)));
}

}  // namespace kelmora
