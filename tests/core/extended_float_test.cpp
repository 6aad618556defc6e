#include "core/extended_float.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <random>

#include <gtest/gtest.h>

#include "core/bit_cast.h"
#include "tests/core/address_sanitizer.h"

namespace kelmora {
namespace {

constexpr std::int64_t kTwoTo53 = std::int64_t{1} << 53;
constexpr std::int64_t kTwoTo62 = std::int64_t{1} << 62;

ExtendedFloat ext(double value) { return ExtendedFloat::fromDouble(value); }

ExtendedFloat integer(std::int64_t value) { return ExtendedFloat::fromInteger(value); }

std::uint64_t bits(double value) { return bitCast<std::uint64_t>(value); }

TEST(ExtendedFloatTest, RoundsTo64BitsWithTiesToEven) {
  // 2^64 + 1 needs 65 bits: a tie, rounded to the even 2^64.
  const ExtendedFloat twoTo64 = integer(kTwoTo62) * integer(4);
  const ExtendedFloat tieDown = twoTo64 + integer(1);
  EXPECT_EQ(tieDown.significand(), std::uint64_t{1} << 63);
  EXPECT_EQ(tieDown.exponent(), 1);
  // 2^64 + 3 is a tie between two odd-even neighbours: up to 2^64 + 4.
  const ExtendedFloat tieUp = twoTo64 + integer(3);
  EXPECT_EQ(tieUp.significand(), (std::uint64_t{1} << 63) + 2);
  // 2^64 − 1 is representable exactly; the 65-bit sum with 1/2 rounds to even.
  const ExtendedFloat justBelow = twoTo64 - integer(1);
  EXPECT_EQ(justBelow.significand(), ~std::uint64_t{0});
  EXPECT_EQ(justBelow.exponent(), 0);
  EXPECT_EQ((justBelow + ext(0.5)).significand(), std::uint64_t{1} << 63);
  // A tiny subtrahend far below the last bit leaves the value unchanged,
  // also at a power of two.
  const ExtendedFloat one = integer(1);
  EXPECT_EQ((one - ext(1e-300)).toDouble(), 1.0);
  EXPECT_EQ((one - ext(1e-300)).significand(), std::uint64_t{1} << 63);
  EXPECT_EQ((one - ext(1e-300)).exponent(), -63);
  // A power of two minus a value 65 binades lower whose lowest bit falls
  // below the 128 bits of the aligned difference: that bit alone moves the
  // exact result from the tie (which would round up to 1) to just below it.
  const ExtendedFloat belowTie = ext(std::ldexp(1.0, -65)) + ext(std::ldexp(1.0, -128));
  EXPECT_EQ(belowTie.significand(), (std::uint64_t{1} << 63) + 1);
  EXPECT_EQ((one - belowTie).significand(), ~std::uint64_t{0});
  EXPECT_EQ((one - belowTie).exponent(), -64);
  EXPECT_EQ((one - ext(std::ldexp(1.0, -65))).significand(), std::uint64_t{1} << 63);
  // An exact difference of zero is +0.
  EXPECT_EQ(bits((ext(0.1) - ext(0.1)).toDouble()), 0u);
}

TEST(ExtendedFloatTest, ConvertsToDoubleWithTiesToEven) {
  struct Case {
    ExtendedFloat value;
    double expected;
  };
  const double tiny = std::numeric_limits<double>::denorm_min();
  const double max = std::numeric_limits<double>::max();
  const double inf = std::numeric_limits<double>::infinity();
  const Case cases[] = {
      {integer(kTwoTo53 + 1), 9007199254740992.0},
      {integer(kTwoTo53 + 3), 9007199254740996.0},
      {integer(std::numeric_limits<std::int64_t>::max()), 9223372036854775808.0},
      {integer(std::numeric_limits<std::int64_t>::min()), -9223372036854775808.0},
      {integer(-5), -5.0},
      {ext(tiny) * ext(0.5), 0.0},  // a tie to the even zero
      {ext(tiny) * ext(0.75), tiny},
      {ext(3 * tiny) * ext(0.5), 2 * tiny},  // a tie to the even 2
      {ext(-tiny) * ext(0.25), -0.0},
      {ext(std::numeric_limits<double>::min()) - ext(tiny) * ext(0.5),
       std::numeric_limits<double>::min()},
      {ext(max) + ext(max), std::numeric_limits<double>::infinity()},
      {ext(max) * ext(-2), -std::numeric_limits<double>::infinity()},
      // Half an ulp above the largest double is a tie that rounds to the
      // even 2^1024, an overflow; just below it stays the largest double.
      {ext(max) + ext(std::ldexp(1.0, 970)) - ext(std::ldexp(1.0, 960)), max},
      {ext(max) + ext(std::ldexp(1.0, 970)), std::numeric_limits<double>::infinity()},
      // A finite value minus an infinity is the infinity of the opposite sign.
      {integer(1) - ext(inf), -inf},
      {integer(1) - ext(-inf), inf},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(bits(c.value.toDouble()), bits(c.expected)) << "expected " << c.expected;
  }
  EXPECT_TRUE(std::isnan((ext(inf) - ext(inf)).toDouble()));
  EXPECT_TRUE(std::isnan((ext(inf) * ext(0.0)).toDouble()));
  EXPECT_TRUE(std::isnan((ext(std::nan("")) + integer(1)).toDouble()));
  EXPECT_EQ((ext(inf) + integer(1)).toDouble(), inf);
  EXPECT_EQ(bits((ext(-0.0) + ext(-0.0)).toDouble()), bits(-0.0));
  EXPECT_EQ(bits((ext(-0.0) + ext(0.0)).toDouble()), bits(0.0));
}

// Compilers without a 128-bit integer use the multiplication with 32-bit
// halves; it must give the same 128 bits.
TEST(ExtendedFloatTest, PortableWideProductMatches) {
  std::mt19937_64 random(936);
  const std::uint64_t edges[] = {
      0, 1, 0xFFFFFFFFu, 0x100000000u, ~std::uint64_t{0}, std::uint64_t{1} << 63};
  for (int i = 0; i < 100'000; ++i) {
    const std::uint64_t a = i < 36 ? edges[i % 6] : random();
    const std::uint64_t b = i < 36 ? edges[i / 6] : random();
    std::uint64_t hi = 0;
    std::uint64_t lo = 0;
    std::uint64_t portableHi = 0;
    std::uint64_t portableLo = 0;
    detail::multiplyWide(a, b, hi, lo);
    detail::multiplyWidePortable(a, b, portableHi, portableLo);
    ASSERT_EQ(hi, portableHi) << a << " * " << b;
    ASSERT_EQ(lo, portableLo) << a << " * " << b;
  }
}

constexpr int kRandomOperations = kUnderAddressSanitizer ? 100'000 : 1'000'000;

// The x87 extended format is the reference where the compiler has it.
TEST(ExtendedFloatTest, AgreesWithX87ExtendedArithmetic) {
  if constexpr (std::numeric_limits<long double>::digits != 64) {
    GTEST_SKIP() << "long double is not the x87 extended format here";
  } else {
    std::mt19937_64 random(20070401);
    // Doubles with random bits and exponents from subnormal to huge, and
    // some near 1 so that sums cancel.
    const auto randomDouble = [&random]() {
      const std::uint64_t bits = random();
      switch (bits % 4) {
        case 0:
          return bitCast<double>((bits & ~(std::uint64_t{0x7FF} << 52)) |
                                 (std::uint64_t{(bits >> 20) % 0x7FF} << 52));
        case 1:
          return std::ldexp(1.0 + static_cast<double>(bits >> 12) * 0x1p-52,
                            static_cast<int>(bits % 64) - 32);
        case 2:
          return std::ldexp(static_cast<double>(bits >> 11), -static_cast<int>(bits % 1100));
        default:
          return bitCast<double>((std::uint64_t{0x3FF} << 52) | ((bits >> 12) & 0xFFFFF)) *
                 (bits % 2 ? -1 : 1);
      }
    };
    const auto expectSame = [](const ExtendedFloat& ours, long double reference, const char* what,
                               double a, double b, double c) {
      const double ourDouble = ours.toDouble();
      const auto referenceDouble = static_cast<double>(reference);
      bool same = bitCast<std::uint64_t>(ourDouble) == bitCast<std::uint64_t>(referenceDouble) ||
                  (std::isnan(ourDouble) && std::isnan(referenceDouble));
      if (same && std::isfinite(reference) && reference != 0) {
        int exponent = 0;
        const long double fraction = std::frexp(std::fabs(reference), &exponent);
        const auto significand = static_cast<std::uint64_t>(std::ldexp(fraction, 64));
        same = ours.significand() == significand && ours.exponent() == exponent - 64 &&
               ours.isNegative() == (reference < 0);
      }
      if (!same) {
        ADD_FAILURE() << what << " a=" << std::hexfloat << a << " b=" << b << " c=" << c
                      << " ours=" << ourDouble << " x87=" << referenceDouble;
      }
      return same;
    };
    int failures = 0;
    for (int i = 0; i < kRandomOperations && failures < 10; ++i) {
      const double a = randomDouble();
      const double b = randomDouble();
      const double c = randomDouble();
      const long double la = a;
      const long double lb = b;
      const long double lc = c;
      const long double product = la * lb;
      const long double sum = product + lc;
      const long double difference = la - lb;
      const long double chain = difference * lc - la;
      failures += !expectSame(ext(a) * ext(b), product, "a*b", a, b, c);
      failures += !expectSame(ext(a) * ext(b) + ext(c), sum, "a*b+c", a, b, c);
      failures += !expectSame(ext(a) - ext(b), difference, "a-b", a, b, c);
      failures += !expectSame((ext(a) - ext(b)) * ext(c) - ext(a), chain, "(a-b)*c-a", a, b, c);
    }
  }
}

}  // namespace
}  // namespace kelmora
