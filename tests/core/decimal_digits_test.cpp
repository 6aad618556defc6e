#include "core/decimal_digits.h"

#include <cmath>
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace kelmora {
namespace {

// The fast cents path must agree with the one through correctly rounded
// decimal digits: on half cents, on ties at the 18th digit, and on random
// doubles of every magnitude it handles.
TEST(DecimalDigitsTest, ExactProductAgreesWithDecimalDigits) {
  std::vector<double> values = {0.001,
                                0.004999999999999999,
                                0.005,
                                0.125,
                                0.145,
                                1.005,
                                2.675,
                                99.995,
                                1234567.895,
                                5092.255000000001,
                                999999999999999.9,
                                1000000000000000.0 - 0.125,
                                4503599627370495.5,
                                0.0995,
                                0.00999999};
  std::mt19937_64 random(18);
  for (int i = 0; i < 300'000; ++i) {
    const std::uint64_t bits = random();
    switch (i % 3) {
      case 0:  // any double from 0.0005 to 2e15
        values.push_back(std::exp2(-11 + static_cast<double>(bits % 6'200) / 100) *
                         (1 + std::ldexp(static_cast<double>(bits >> 12), -52)));
        break;
      case 1:  // a decimal with three to five decimals, on and near half cents
        values.push_back(static_cast<double>(bits % 100'000'000'000) /
                         std::pow(10.0, 3 + (bits >> 60) % 3));
        break;
      default:  // neighbours of such decimals
        values.push_back(std::nextafter(static_cast<double>(bits % 10'000'000) / 1000,
                                        (bits >> 63) ? 0.0 : 1e16));
        break;
    }
  }
  int compared = 0;
  for (const double value : values) {
    const std::optional<std::uint64_t> fast = centsThroughExactProduct(value);
    if (!fast) {
      continue;
    }
    ++compared;
    ASSERT_EQ(std::to_string(*fast), centsDigitsThroughText(value)) << std::hexfloat << value;
  }
#if defined(__SIZEOF_INT128__)
  EXPECT_GT(compared, 250'000);
#endif
}

TEST(DecimalDigitsTest, CentsAtTheEdgesOfEachPath) {
  const std::pair<double, std::string> cases[] = {
      {0, "0"},
      {0.000999, "0"},
      {0.004, "0"},
      {0.005, "1"},
      {1000000000000000.125, "100000000000000012"},  // a tie at the 18th digit goes to even
      {1000000000000000.375, "100000000000000038"},
      {999999999999999872.0, "99999999999999987200"},
      {1e17, "10000000000000000000"},
  };
  for (const auto& [value, expected] : cases) {
    EXPECT_EQ(centsDigits(value), expected) << value;
    EXPECT_EQ(centsDigitsThroughText(value), expected) << value;
  }
}

}  // namespace
}  // namespace kelmora
