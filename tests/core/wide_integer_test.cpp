#include "core/wide_integer.h"

#include <cstdint>
#include <random>

#include <gtest/gtest.h>

namespace kelmora {
namespace {

constexpr std::uint64_t kMax = ~std::uint64_t{0};

TEST(WideIntegerTest, ProductsCarryAcrossTheHalves) {
  struct Case {
    const char* why;
    std::uint64_t a;
    std::uint64_t b;
    WideUnsigned expected;
  };
  const Case cases[] = {
      {"zero", 0, 12345, {0, 0}},
      {"the largest operands", kMax, kMax, {0xFFFFFFFFFFFFFFFEu, 1}},
      {"exactly 2^64: all in the high word",
       std::uint64_t{1} << 32,
       std::uint64_t{1} << 32,
       {1, 0}},
      {"32-bit halves only: no high word", 0xFFFFFFFFu, 0xFFFFFFFFu, {0, 0xFFFFFFFE00000001u}},
      {"middle sum carries into the high word",
       0xFFFFFFFF00000001u,
       0x1FFFFFFFFu,
       {0x1FFFFFFFDu, 0x2FFFFFFFFu}},
      {"the fee of 10^13 yuan times 10^13 yuan, in fen",
       5'000'004'180'000,
       1'000'000'000'000'000,
       {0x1027E811u, 0xB839AE99B4D00000u}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(wideProduct(c.a, c.b), c.expected) << c.why;
  }
}

TEST(WideIntegerTest, DivisionKeepsEveryBit) {
  struct Case {
    const char* why;
    WideUnsigned dividend;
    std::uint64_t divisor;
    std::uint64_t quotient;
    std::uint64_t remainder;
  };
  const Case cases[] = {
      {"a 64-bit dividend", {0, 1000}, 7, 142, 6},
      {"2^64 by 3", {1, 0}, 3, 0x5555555555555555u, 1},
      {"a divisor with its top bit set: the partial dividend needs 65 bits",
       {1ull << 63, 0},
       (1ull << 63) + 1,
       0xFFFFFFFFFFFFFFFEu,
       2},
      {"the largest divisor",
       {(1ull << 63) + 5, kMax},
       kMax,
       0x8000000000000006u,
       0x8000000000000005u},
      {"the largest quotient", {kMax - 1, kMax}, kMax, kMax, kMax - 1},
      {"an amount in fen as divisor",
       {123456789, 987654321},
       1'000'000'000'000'000,
       0x2123E2CCEFCu,
       0x369A04C7868B1u},
  };
  for (const Case& c : cases) {
    const WideQuotient q = divideWide(c.dividend, c.divisor);
    EXPECT_EQ(q.quotient, c.quotient) << c.why;
    EXPECT_EQ(q.remainder, c.remainder) << c.why;
  }
}

// Multiplying back must give the dividend: quotient × divisor + remainder,
// with the remainder below the divisor, on random operands of every size.
TEST(WideIntegerTest, QuotientTimesDivisorPlusRemainderIsTheDividend) {
  std::mt19937_64 random(29);
  for (int i = 0; i < 100'000; ++i) {
    const std::uint64_t divisor = (random() >> (random() % 64)) | 1;
    const WideUnsigned dividend{random() % divisor, random() >> (random() % 64)};
    const WideQuotient q = divideWide(dividend, divisor);
    ASSERT_LT(q.remainder, divisor);
    WideUnsigned back = wideProduct(q.quotient, divisor);
    const std::uint64_t low = back.low + q.remainder;
    back.high += low < back.low ? 1 : 0;
    back.low = low;
    ASSERT_EQ(back, dividend) << dividend.high << ":" << dividend.low << " / " << divisor;

    // And a product divided by one factor gives the other; its low word is
    // the product modulo 2^64.
    const std::uint64_t a = random() >> (random() % 64);
    const std::uint64_t b = random() >> (random() % 64);
    const WideUnsigned product = wideProduct(a, b);
    ASSERT_EQ(product.low, a * b);
    if (a != 0) {
      const WideQuotient factor = divideWide(product, a);
      ASSERT_EQ(factor.quotient, b) << a << " × " << b;
      ASSERT_EQ(factor.remainder, 0u);
    }
  }
}

}  // namespace
}  // namespace kelmora
