// The one decomposition of a binary double into its sign, significand and
// power of two, for the arithmetic that needs the exact binary value.
#pragma once

#include <cstdint>

#include "core/bit_cast.h"

namespace kelmora {

struct DoubleParts {
  enum class Kind : std::uint8_t { Zero, Finite, Infinity, NaN };
  Kind kind = Kind::Zero;
  bool negative = false;
  // A finite non-zero value is ±significand × 2^exponent exactly, the
  // significand at most 53 bits (a subnormal's has fewer).
  std::uint64_t significand = 0;
  std::int32_t exponent = 0;
};

constexpr DoubleParts decomposeDouble(double value) {
  const auto bits = bitCast<std::uint64_t>(value);
  DoubleParts parts;
  parts.negative = (bits >> 63) != 0;
  const auto biased = static_cast<std::int32_t>((bits >> 52) & 0x7FF);
  const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
  if (biased == 0x7FF) {
    parts.kind = fraction == 0 ? DoubleParts::Kind::Infinity : DoubleParts::Kind::NaN;
  } else if (biased == 0 && fraction == 0) {
    parts.kind = DoubleParts::Kind::Zero;
  } else if (biased == 0) {
    parts.kind = DoubleParts::Kind::Finite;
    parts.significand = fraction;
    parts.exponent = -1074;
  } else {
    parts.kind = DoubleParts::Kind::Finite;
    parts.significand = fraction | (std::uint64_t{1} << 52);
    parts.exponent = biased - 1075;
  }
  return parts;
}

}  // namespace kelmora
