#include "core/text_conversions.h"

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/bit_cast.h"

namespace kelmora {
namespace {

struct AmountTextCase {
  std::string text;
  std::optional<double> expected;  // compared bit for bit; empty: fails
  std::string separator = ".";
};

TEST(TextToAmountTest, ReadsTheDecimalGrammarAndNothingElse) {
  const std::vector<AmountTextCase> cases = {
      {"150000", 150000},
      {"0.1", 0.1},
      {"123456789.12", 123456789.12},
      {" 12 ", 12},
      {"\t12\r\n", 12},
      {"+5", 5},
      {"-5", -5},
      {"1e5", 100000},
      {"1E5", 100000},
      {"1e+2", 100},
      {"25e-1", 2.5},
      {"1e", 1},
      {"1e-", 1},
      {".", 0},
      {"-.", -0.0},
      {"0.", 0},
      {".5", 0.5},
      {"5.", 5},
      {"-0", -0.0},
      {"00012.50", 12.5},
      {"1.7976931348623157e308", std::numeric_limits<double>::max()},
      {"4.9406564584124654e-324", std::numeric_limits<double>::denorm_min()},
      {"1e-400", 0},
      {"0e999999999999999999999", 0},
      {"0." + std::string(500, '0') + "1e501", 1},
      {std::string(400, '0') + "7", 7},
      // 2^53 + 1 lies halfway between two doubles: ties to even, but a
      // digit far behind it decides upwards.
      {"9007199254740993", 9007199254740992.0},
      {"9007199254740993." + std::string(40, '0') + "1", 9007199254740994.0},
      {"1,5", 1.5, ","},
      {"1,5e1", 15, ","},
      {"1.5", std::nullopt, ","},
      {"2·5", 2.5, "·"},
      {"", std::nullopt},
      {" ", std::nullopt},
      {"-", std::nullopt},
      {"+", std::nullopt},
      {"e5", std::nullopt},
      {".e1", 0},
      {"1,000", std::nullopt},
      {"1e400", std::nullopt},
      {"-1e400", std::nullopt},
      {"1e99999999999999999999", std::nullopt},
      {"1.7976931348623159e308", std::nullopt},
      {"abc", std::nullopt},
      {"12元", std::nullopt},
      {"1.2.3", std::nullopt},
      {"1e5.5", std::nullopt},
      {"+-1", std::nullopt},
      {"- 1", std::nullopt},
      {"1 2", std::nullopt},
      {"0x10", std::nullopt},
      {"inf", std::nullopt},
      {"nan", std::nullopt},
      {std::string("1\0", 2), std::nullopt},
  };
  for (const AmountTextCase& c : cases) {
    const std::optional<double> value = textToAmount(c.text, c.separator);
    ASSERT_EQ(value.has_value(), c.expected.has_value()) << "text \"" << c.text << "\"";
    if (value) {
      EXPECT_EQ(bitCast<std::uint64_t>(*value), bitCast<std::uint64_t>(*c.expected))
          << "text \"" << c.text << "\" gave " << *value;
    }
  }
}

TEST(TextToIntegerTest, ReadsSigned32BitDecimalAndHexadecimal) {
  const std::vector<std::pair<std::string, std::optional<std::int32_t>>> cases = {
      {"50", 50},
      {"  300", 300},
      {"+5", 5},
      {"-5", -5},
      {"0", 0},
      {"007", 7},
      {"2147483647", 2147483647},
      {"-2147483648", std::numeric_limits<std::int32_t>::min()},
      {"0x1A", 26},
      {"0X1a", 26},
      {"x1A", 26},
      {"X1A", 26},
      {"$1A", 26},
      {"$FFFFFFFF", -1},
      {"$80000000", std::numeric_limits<std::int32_t>::min()},
      {"$7FFFFFFF", 2147483647},
      {"$000000001", 1},
      {"-$1", -1},
      {"-0x10", -16},
      {"2147483648", std::nullopt},
      {"-2147483649", std::nullopt},
      {"99999999999999999999", std::nullopt},
      {"$100000000", std::nullopt},
      {"$", std::nullopt},
      {"0x", std::nullopt},
      {"-", std::nullopt},
      {"", std::nullopt},
      {"   ", std::nullopt},
      {"5 ", std::nullopt},
      {"+ 5", std::nullopt},
      {"\t5", std::nullopt},
      {"5x", std::nullopt},
      {"00x5", std::nullopt},
      {"$G", std::nullopt},
      {"1.0", std::nullopt},
      {"1e3", std::nullopt},
      {"--5", std::nullopt},
  };
  for (const auto& [text, expected] : cases) {
    EXPECT_EQ(textToInteger(text), expected) << "text \"" << text << "\"";
  }
}

TEST(IntegerTextTest, WritesPlainDigitsAndReadsBack) {
  const std::vector<std::pair<std::int32_t, std::string>> cases = {
      {0, "0"},
      {50, "50"},
      {-7, "-7"},
      {2147483647, "2147483647"},
      {std::numeric_limits<std::int32_t>::min(), "-2147483648"},
  };
  for (const auto& [value, text] : cases) {
    EXPECT_EQ(integerText(value), text);
    EXPECT_EQ(textToInteger(text), value);
  }
}

}  // namespace
}  // namespace kelmora
