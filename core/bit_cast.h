// bitCast: the object representation of a value read as another type of the
// same size, as std::bit_cast. Compilers with std::bit_cast or its builtin
// use it; GCC 10 has neither, so there a copy of the bytes does it when the
// program runs, and the two casts between a double and its 64 bits, which
// the float type needs in constant expressions, are computed from the value
// (doubleOfBits, bitsOfDouble).
#pragma once

#include <cstdint>
#include <cstring>
#include <limits>
#include <type_traits>
#if __has_include(<version>)
#include <version>
#endif
#if defined(__cpp_lib_bit_cast)
#include <bit>
#endif

namespace kelmora {

namespace detail {

// The double whose bits these are, computed from its parts. Every NaN is the
// quiet NaN without a payload of that sign.
constexpr double doubleOfBits(std::uint64_t bits) {
  const bool negative = (bits >> 63) != 0;
  const int biased = static_cast<int>((bits >> 52) & 0x7FF);
  const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
  double magnitude = 0;
  if (biased == 0x7FF) {
    magnitude = fraction == 0 ? std::numeric_limits<double>::infinity()
                              : std::numeric_limits<double>::quiet_NaN();
  } else {
    // The significand (with its hidden bit) × 2^power, one doubling or
    // halving at a time: every step's value is a double, so each is exact.
    const std::uint64_t significand = biased == 0 ? fraction : fraction | (std::uint64_t{1} << 52);
    const int power = (biased == 0 ? 1 : biased) - 1075;
    magnitude = static_cast<double>(significand);
    if (power >= 0) {
      for (int i = 0; i < power; ++i) magnitude *= 2;
    } else {
      for (int i = 0; i < -power; ++i) magnitude /= 2;  // exact: the result is this double
    }
  }
  return negative ? -magnitude : magnitude;
}

// The bits of a double, computed from its value. A NaN gives the quiet NaN
// without a payload (the sign of a NaN cannot be read in a constant
// expression; it is taken as positive).
constexpr std::uint64_t bitsOfDouble(double value) {
  if (value != value) return 0x7FF8000000000000u;
  // -0.0 == 0.0; only its sign bit tells it apart.
  const bool negative = __builtin_copysign(1.0, value) < 0;
  const std::uint64_t sign = negative ? std::uint64_t{1} << 63 : 0;
  double magnitude = negative ? -value : value;
  if (magnitude == 0) return sign;
  if (magnitude > std::numeric_limits<double>::max()) return sign | 0x7FF0000000000000u;
  // magnitude = m × 2^power with 2^52 ≤ m < 2^53 for a normal double.
  int power = 0;
  while (magnitude >= 0x1p53) {
    magnitude /= 2;
    ++power;
  }
  while (magnitude < 0x1p52 && power > -1074) {
    magnitude *= 2;
    --power;
  }
  const auto significand = static_cast<std::uint64_t>(magnitude);
  if (significand < (std::uint64_t{1} << 52)) return sign | significand;  // subnormal
  const auto biased = static_cast<std::uint64_t>(power + 1075);
  return sign | (biased << 52) | (significand & ((std::uint64_t{1} << 52) - 1));
}

}  // namespace detail

template <typename To, typename From>
constexpr To bitCast(const From& from) noexcept {
  static_assert(sizeof(To) == sizeof(From), "bitCast needs types of one size");
  static_assert(std::is_trivially_copyable_v<To> && std::is_trivially_copyable_v<From>,
                "bitCast needs trivially copyable types");
#if defined(__cpp_lib_bit_cast)
  return std::bit_cast<To>(from);
#elif defined(__has_builtin) && __has_builtin(__builtin_bit_cast)
  return __builtin_bit_cast(To, from);
#else
  if (std::is_constant_evaluated()) {
    if constexpr (std::is_same_v<To, double> && std::is_same_v<From, std::uint64_t>) {
      return detail::doubleOfBits(from);
    } else if constexpr (std::is_same_v<To, std::uint64_t> && std::is_same_v<From, double>) {
      return detail::bitsOfDouble(from);
    }
  }
  To to;
  std::memcpy(&to, &from, sizeof to);
  return to;
#endif
}

}  // namespace kelmora
