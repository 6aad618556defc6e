// bitCast between a double and its 64 bits, when the program runs and in a
// constant expression (where GCC 10 computes it from the value), at the
// edges of the format.
#include "core/bit_cast.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include <gtest/gtest.h>

#include "core/extended_float.h"

namespace kelmora {
namespace {

struct BitsCase {
  double value;
  std::uint64_t bits;
};

// clang-format off
constexpr BitsCase kCases[] = {
    {0.0,                                      0x0000000000000000},
    {-0.0,                                     0x8000000000000000},
    {1.0,                                      0x3FF0000000000000},
    {-2.5,                                     0xC004000000000000},
    {0.1,                                      0x3FB999999999999A},
    {150000.0,                                 0x41024F8000000000},
    {0x1p-1074,                                0x0000000000000001},  // the smallest subnormal
    {-0x1p-1074,                               0x8000000000000001},
    {0x0.fffffffffffffp-1022,                  0x000FFFFFFFFFFFFF},  // the largest subnormal
    {0x1p-1022,                                0x0010000000000000},  // the smallest normal
    {0x1.fffffffffffffp1023,                   0x7FEFFFFFFFFFFFFF},  // the largest double
    {std::numeric_limits<double>::infinity(),  0x7FF0000000000000},
    {-std::numeric_limits<double>::infinity(), 0xFFF0000000000000},
};
// clang-format on

constexpr bool allCastInConstantExpressions() {
  for (const BitsCase& c : kCases) {
    if (bitCast<std::uint64_t>(c.value) != c.bits) return false;
    if (bitCast<std::uint64_t>(bitCast<double>(c.bits)) != c.bits) return false;
    if (detail::bitsOfDouble(c.value) != c.bits) return false;
    if (detail::bitsOfDouble(detail::doubleOfBits(c.bits)) != c.bits) return false;
  }
  return true;
}
static_assert(allCastInConstantExpressions());
// The float type's conversion back to a double, in a constant expression.
static_assert(ExtendedFloat::fromDouble(0.1).toDouble() == 0.1);
static_assert(bitCast<std::uint64_t>((ExtendedFloat::fromDouble(-0x1p-1074) *
                                      ExtendedFloat::fromInteger(1))
                                         .toDouble()) == 0x8000000000000001);

TEST(BitCastTest, CastsEveryEdgeOfTheFormatWhenTheProgramRuns) {
  for (const BitsCase& c : kCases) {
    SCOPED_TRACE(testing::Message() << std::hexfloat << c.value);
    EXPECT_EQ(bitCast<std::uint64_t>(c.value), c.bits);
    EXPECT_EQ(bitCast<std::uint64_t>(bitCast<double>(c.bits)), c.bits);
    // The computed casts agree with the copied bytes.
    EXPECT_EQ(detail::bitsOfDouble(c.value), c.bits);
    EXPECT_EQ(bitCast<std::uint64_t>(detail::doubleOfBits(c.bits)), c.bits);
  }
}

TEST(BitCastTest, ComputedCastsGiveTheQuietNaN) {
  EXPECT_TRUE(std::isnan(detail::doubleOfBits(0x7FF8000000000000)));
  EXPECT_TRUE(std::isnan(detail::doubleOfBits(0x7FF0000000000001)));
  EXPECT_EQ(detail::bitsOfDouble(std::numeric_limits<double>::quiet_NaN()), 0x7FF8000000000000u);
}

}  // namespace
}  // namespace kelmora
