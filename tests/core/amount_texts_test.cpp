#include "core/amount_texts.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "core/bit_cast.h"

namespace kelmora {
namespace {

TEST(ChineseIntegerTextTest, WritesDigitsWithPlaceUnits) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"0", "零"},
      {"5", "五"},
      {"10", "一十"},
      {"15", "一十五"},
      {"19", "一十九"},
      {"20", "二十"},
      {"100", "一百"},
      {"101", "一百零一"},
      {"110", "一百一十"},
      {"1001", "一千零一"},
      {"1010", "一千零一十"},
      {"10000", "一万"},
      {"10001", "一万零一"},
      {"10010", "一万零一十"},
      {"100000", "一十万"},
      {"100100", "一十万零一百"},
      {"101000", "一十万一千"},
      {"1000000", "一百万"},
      {"1000001", "一百万零一"},
      {"10000000", "一千万"},
      {"10000001", "一千万零一"},
      {"100000000", "一亿"},
      {"100000001", "一亿零一"},
      {"100010000", "一亿零一万"},
      {"101000000", "一亿零一百万"},
      {"110000000", "一亿一千万"},
      {"100001000", "一亿一千"},
      {"100000100", "一亿零一百"},
      {"999999999", "九亿九千九百九十九万九千九百九十九"},
      {"1000000000", "一十亿"},
      {"1000001000", "一十亿一千"},
      {"1000000000000", "一万亿"},
      {"1000000010000", "一万亿零一万"},
      {"1000100000000", "一万零一亿"},
      {"123456789012345", "一百二十三万四千五百六十七亿八千九百零一万二千三百四十五"},
      {std::string(24, '9'),
       "九千九百九十九万九千九百九十九亿九千九百九十九万九千九百九十九亿九千九百九十九万九千九百九"
       "十九"},
      {std::string(25, '9'), "数值过大!"},
      {"", "零"},
      {"   ", "零"},
      {"1 0", "一百"},
      {" 5", "五"},
      {"1 000", "一万"},
      {"12a", "输入含非数字字符!"},
      {"1.5", "输入含非数字字符!"},
      {"1E15", "输入含非数字字符!"},
      {"-5", "输入含非数字字符!"},
      // The length test comes before any character is looked at.
      {std::string(24, 'x') + "1", "数值过大!"},
      {std::string("1\0", 2), "输入含非数字字符!"},
      {"\xE4\xB8\x80", "输入含非数字字符!"},
  };
  for (const auto& [digits, expected] : cases) {
    EXPECT_EQ(ChineseIntegerText(digits), expected) << "digits: \"" << digits << "\"";
  }
}

struct AmountCase {
  double amount;
  const char* chinese;
  const char* decimal;
};

// Both renderings of the same amounts; at a half cent they may differ.
TEST(AmountTextTest, RendersBothWays) {
  const std::vector<AmountCase> cases = {
      {0, "零元", "0.00"},
      {0.05, "零元五分", "0.05"},
      {0.5, "零元五角", "0.50"},
      {1, "一元", "1.00"},
      {1.05, "一元零五分", "1.05"},
      {1.5, "一元五角", "1.50"},
      {10, "一十元", "10.00"},
      {10.01, "一十元零一分", "10.01"},
      {100.1, "一百元一角", "100.10"},
      {1001.99, "一千零一元九角九分", "1001.99"},
      {20000, "二万元", "20000.00"},
      {50000.5, "五万元五角", "50000.50"},
      {16.666666666666668, "一十六元六角七分", "16.67"},
      {-3.2, "负三元二角", "-3.20"},
      {0.29, "零元二角九分", "0.29"},
      {0.295, "零元二角九分", "0.29"},
      {1.005, "一元", "1.00"},
      {1.225, "一元二角二分", "1.23"},
      {2.675, "二元六角七分", "2.67"},
      {0.995, "一元", "0.99"},
      {1234567.895, "一百二十三万四千五百六十七元八角九分", "1234567.90"},
      {123456789.12, "一亿二千三百四十五万六千七百八十九元一角二分", "123456789.12"},
      {-0.001, "负零元", "0.00"},
      {0.004, "零元", "0.00"},
      {0.005, "零元一分", "0.01"},
      {-0.0, "零元", "0.00"},
      {999999999999999, "九百九十九万九千九百九十九亿九千九百九十九万九千九百九十九元",
       "999999999999999.00"},
      {1e15, "输入含非数字字符!元", "1000000000000000.00"},
      {1e15 + 0.5, "输入含非数字字符!元五角", "1000000000000000.50"},
      // PropertyCaseFee(252817) and PropertyCaseFee(24120729), just off a half cent.
      {bitCast<double>(std::uint64_t{0x40B3E44147AE147B}), "五千零九十二元二角六分", "5092.26"},
      {bitCast<double>(std::uint64_t{0x4103D31D28F5C28F}), "一十六万二千四百零三元六角四分",
       "162403.64"},
  };
  for (const AmountCase& c : cases) {
    EXPECT_EQ(ChineseAmountText(c.amount), c.chinese) << "amount " << c.amount;
    EXPECT_EQ(DecimalAmountText(c.amount), c.decimal) << "amount " << c.amount;
  }
}

TEST(DecimalAmountTextTest, RoundsTheBinaryValueAtItsEdges) {
  const std::vector<std::pair<double, std::string>> cases = {
      {1234.5, "1234.50"},
      {0.125, "0.13"},
      {-0.125, "-0.13"},
      {0.135, "0.14"},
      {0.145, "0.14"},
      {50.005, "50.01"},
      {108.64175, "108.64"},
      {-0.004, "0.00"},
      {-0.005, "-0.01"},
      {0.0049999999999999, "0.00"},
      {0.00999, "0.01"},
      {99.995, "100.00"},
      {1e-300, "0.00"},
      {1e17, "100000000000000000.00"},
      // 1000000000000000.125 has 19 significant digits: rounded to 18 with
      // ties to even it is ...0.12, which no longer rounds up.
      {1000000000000000.125, "1000000000000000.12"},
      {1000000000000000.375, "1000000000000000.38"},
      {999999999999999872.0, "999999999999999872.00"},
      {5e18, "5E18"},
      {1.2345678901234568e18, "1.23456789012346E18"},
      {-1e18, "-1E18"},
      {std::numeric_limits<double>::max(), "1.79769313486232E308"},
      {std::numeric_limits<double>::quiet_NaN(), "NAN"},
      {std::numeric_limits<double>::infinity(), "INF"},
      {-std::numeric_limits<double>::infinity(), "-INF"},
  };
  for (const auto& [amount, expected] : cases) {
    EXPECT_EQ(DecimalAmountText(amount), expected) << "amount " << amount;
  }
}

TEST(AmountTextSeparatorTest, WritesTheGivenSeparator) {
  EXPECT_EQ(DecimalAmountText(1234.5, ","), "1234,50");
  EXPECT_EQ(DecimalAmountText(0.05, "·"), "0·05");
  EXPECT_EQ(DecimalAmountText(1.5, ""), "1.50");
  EXPECT_EQ(GeneralNumberText(1234567890123456, ","), "1,23456789012346E15");
  // Only the first character of a longer decimal symbol is written.
  EXPECT_EQ(DecimalAmountText(2.25, ",."), "2,25");
  EXPECT_EQ(ChineseAmountText(1e15 + 0.5), "输入含非数字字符!元五角");
}

TEST(GeneralNumberTextTest, WritesWholeNumbersPlainAndLargeOnesScientific) {
  const std::vector<std::pair<double, std::string>> cases = {
      {0, "0"},
      {7, "7"},
      {1234567, "1234567"},
      {999999999999999, "999999999999999"},
      {-42, "-42"},
      {1e15, "1E15"},
      {1234567890123456, "1.23456789012346E15"},
      {5e18, "5E18"},
      {9.999999999999999e22, "1E23"},
      {-2.5e20, "-2.5E20"},
      {0.5, "0.5"},
      {1e-7, "1E-7"},
  };
  for (const auto& [value, expected] : cases) {
    EXPECT_EQ(GeneralNumberText(value), expected) << "value " << value;
  }
}

TEST(ChineseAmountTextTest, NonFiniteAndHugeAmountsGivePlainTexts) {
  EXPECT_EQ(ChineseAmountText(std::numeric_limits<double>::quiet_NaN()), "NAN");
  EXPECT_EQ(ChineseAmountText(std::numeric_limits<double>::infinity()), "INF");
  EXPECT_EQ(ChineseAmountText(-std::numeric_limits<double>::infinity()), "-INF");
  EXPECT_EQ(ChineseAmountText(-std::numeric_limits<double>::max()), "负输入含非数字字符!元");
  EXPECT_EQ(ChineseAmountText(std::numeric_limits<double>::denorm_min()), "零元");
}

}  // namespace
}  // namespace kelmora
