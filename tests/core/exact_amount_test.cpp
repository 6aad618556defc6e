#include "core/exact_amount.h"

#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <optional>
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "core/amount_texts.h"
#include "core/fee_schedules.h"
#include "core/text_conversions.h"

namespace kelmora {
namespace {

// fen as the "0.00" pattern writes it, for comparison with DecimalAmountText.
std::string twoDecimals(std::int64_t fen) {
  char text[40];
  const std::uint64_t magnitude = fen < 0 ? std::uint64_t{0} - static_cast<std::uint64_t>(fen)
                                          : static_cast<std::uint64_t>(fen);
  std::snprintf(text, sizeof text, "%s%" PRIu64 ".%02" PRIu64, fen < 0 ? "-" : "", magnitude / 100,
                magnitude % 100);
  return text;
}

KELMORA_ENUM_ALIASES(AmountProblem, KELMORA_AMOUNT_PROBLEMS);

TEST(ExactAmountTest, ReadsTheFeeTabsGrammarExactly) {
  struct Case {
    const char* why;
    std::string text;
    const char* separator;
    AmountProblem problem;
    std::int64_t fen;  // when there is no problem
  };
  const Case cases[] = {
      {"whole yuan", "150000", ".", None, 15'000'000},
      {"yuan and fen", "10001.80", ".", None, 1'000'180},
      {"zeros past the fen change nothing", "100.500", ".", None, 10'050},
      {"an exponent", "1e5", ".", None, 10'000'000},
      {"an exponent moves the separator", "1.5e3", ".", None, 150'000},
      {"a negative exponent down to the fen", "12345e-2", ".", None, 12'345},
      {"an exponent without digits is 0", "7e", ".", None, 700},
      {"blanks around: space, tab, newline", " 12\t\n", ".", None, 1'200},
      {"a plus sign", "+7", ".", None, 700},
      {"leading zeros", "000000000000000000000012.5", ".", None, 1'250},
      {"a lone separator reads as 0", ".", ".", None, 0},
      {"minus zero is zero", "-0", ".", None, 0},
      {"zero with a huge exponent is zero", "0e999999999999", ".", None, 0},
      {"beyond the fee tabs' ten bytes", "123456789012.34", ".", None, 12'345'678'901'234},
      {"10^13 yuan, the largest", "10000000000000", ".", None, kLargestExactAmountFen},
      {"10^13 yuan with an exponent", "1e13", ".", None, kLargestExactAmountFen},
      {"a fen below the largest", "9999999999999.99", ".", None, kLargestExactAmountFen - 1},
      {"the user's comma", "1,5", ",", None, 150},
      {"a separator of two bytes", "1·25", "·", None, 125},
      {"only the first character of the symbol counts", "2,5", ",.", None, 250},
      {"a negative amount", "-5", ".", Negative, 0},
      {"a negative fen", "-0.01", ".", Negative, 0},
      {"negative before too large", "-1e20", ".", Negative, 0},
      {"a fen above the largest", "10000000000000.01", ".", TooLarge, 0},
      {"10^14", "1e14", ".", TooLarge, 0},
      {"beyond every double", "1e400", ".", TooLarge, 0},
      {"an exponent that saturates", "1e99999999999999999999", ".", TooLarge, 0},
      {"too large before finer than a fen", "20000000000000.001", ".", TooLarge, 0},
      {"half a fen", "1.005", ".", FinerThanFen, 0},
      {"a tiny value", "1e-9", ".", FinerThanFen, 0},
      {"below every double, yet not zero", "1e-99999", ".", FinerThanFen, 0},
      {"empty", "", ".", NotANumber, 0},
      {"blanks only", "  ", ".", NotANumber, 0},
      {"a sign alone", "-", ".", NotANumber, 0},
      {"a thousands separator", "1,000", ".", NotANumber, 0},
      {"a unit", "12元", ".", NotANumber, 0},
      {"two separators", "1.2.3", ".", NotANumber, 0},
      {"the full stop when the symbol is a comma", "1.5", ",", NotANumber, 0},
      {"a NUL byte ends nothing", std::string("1\0", 2), ".", NotANumber, 0},
      {"a blank inside", "1 000", ".", NotANumber, 0},
  };
  for (const Case& c : cases) {
    const ExactAmount amount = readExactAmount(c.text, c.separator);
    EXPECT_EQ(amount.problem, c.problem) << c.why;
    if (c.problem != None) continue;
    EXPECT_EQ(amount.fen, c.fen) << c.why;
    // The fee tabs' double of the same text, and the one nearest to the fen.
    const std::optional<double> feeTabs = textToAmount(c.text, c.separator);
    ASSERT_TRUE(feeTabs.has_value()) << c.why;
    EXPECT_EQ(amount.value, *feeTabs) << c.why;
    EXPECT_EQ(amount.value, yuanOfFen(c.fen)) << c.why;
  }
}

// feeFen must be the fen of DecimalAmountText: at half fen in decimal that
// lie above or below it in binary, at band sums on a half fen, and for the
// largest fees.
TEST(ExactAmountTest, FeeFenIsTheFenDecimalAmountTextShows) {
  struct Case {
    const char* why;
    double fee;
    std::int64_t fen;
  };
  const Case cases[] = {
      {"0.125 is exact in binary: halves go up", 0.125, 13},
      {"2.675 lies below its half", 2.675, 267},
      {"1.225 lies above its half", 1.225, 123},
      {"0.995 lies below its half", 0.995, 99},
      {"the band sum 50.045 of 10,001.80 lies below its half", PropertyCaseFee(10'001.8), 5'004},
      {"the band sum 50.125 of 10,005 lies above its half", PropertyCaseFee(10'005), 5'013},
      {"its half, 25.0625", PropertyCaseFee(10'005) * 0.5, 2'506},
      {"the half of 50.13, 25.065, lies above its half", PropertyCaseFee(10'005.2) * 0.5, 2'507},
      {"5092.255 above its half in the extended evaluation", PropertyCaseFee(252'817), 509'226},
      {"162403.645 below its half", PropertyCaseFee(24'120'729), 16'240'364},
      {"an execution fee below its half", ExecutionFee(7'316'529), 6'398'264},
      {"the fee of 10^13 yuan", PropertyCaseFee(1e13), 5'000'004'180'000},
      {"the fee of a fen less: 50000041799.99995", PropertyCaseFee(9'999'999'999'999.99),
       5'000'004'180'000},
      {"a tie at the 18th digit goes to even first", 1000000000000000.125, 100'000'000'000'000'012},
      {"a negative half fen", -0.005, -1},
      {"a negative value below half a fen", -0.004, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(feeFen(c.fee), c.fen) << c.why;
    EXPECT_EQ(DecimalAmountText(c.fee), twoDecimals(c.fen)) << c.why;
  }
}

// The same over fees of random amounts of every size, full and halved.
TEST(ExactAmountTest, FeeFenAgreesWithDecimalAmountTextOnRandomFees) {
  std::mt19937_64 random(481);
  for (int i = 0; i < 200'000; ++i) {
    const std::int64_t fen =
        static_cast<std::int64_t>(random() % static_cast<std::uint64_t>(kLargestExactAmountFen)) >>
        (random() % 50);
    const double fee = PropertyCaseFee(yuanOfFen(fen));
    ASSERT_EQ(twoDecimals(feeFen(fee)), DecimalAmountText(fee)) << fen;
    ASSERT_EQ(twoDecimals(feeFen(fee * 0.5)), DecimalAmountText(fee * 0.5)) << fen;
  }
}

// A figure in fen reaches the screen through yuanOfFen: both renderings must
// show exactly that fen, up to the largest amount.
TEST(ExactAmountTest, RenderingsOfYuanOfFenShowTheFen) {
  struct Case {
    std::int64_t fen;
    const char* chinese;
  };
  const Case cases[] = {
      {0, "零元"},
      {1, "零元一分"},
      {5, "零元五分"},
      {29, "零元二角九分"},
      {105, "一元零五分"},
      {1'666, "一十六元六角六分"},
      {1'667, "一十六元六角七分"},
      {12'345'678'901'235, "一千二百三十四亿五千六百七十八万九千零一十二元三角五分"},
      {kLargestExactAmountFen - 1, "九万九千九百九十九亿九千九百九十九万九千九百九十九元九角九分"},
      {kLargestExactAmountFen, "一十万亿元"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ChineseAmountText(yuanOfFen(c.fen)), c.chinese) << c.fen;
    EXPECT_EQ(DecimalAmountText(yuanOfFen(c.fen)), twoDecimals(c.fen)) << c.fen;
  }
  std::mt19937_64 random(13);
  for (int i = 0; i < 100'000; ++i) {
    const auto fen = static_cast<std::int64_t>(
        random() % static_cast<std::uint64_t>(kLargestExactAmountFen + 1));
    ASSERT_EQ(DecimalAmountText(yuanOfFen(fen)), twoDecimals(fen)) << fen;
  }
}

TEST(ExactAmountTest, TextsAreExactWithoutTrailingZeros) {
  struct Case {
    const char* why;
    FineAmount amount;
    const char* separator;
    const char* text;
  };
  const Case cases[] = {
      {"zero", {0}, ".", "0"},
      {"whole yuan", FineAmount::ofYuan(3'300), ".", "3300"},
      {"jiao only", FineAmount::ofFen(133'750), ".", "1337.5"},
      {"a band sum finer than a fen", {50'045'000}, ".", "50.045"},
      {"the finest unit", {1}, ".", "0.000001"},
      {"a negative difference", {-1}, ".", "-0.000001"},
      {"the user's separator", {50'045'000}, ",", "50,045"},
      {"the most negative value",
       {std::numeric_limits<std::int64_t>::min()},
       ".",
       "-9223372036854.775808"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(yuanText(c.amount, c.separator), c.text) << c.why;
  }
  EXPECT_EQ(yuanTextOfFen(kLargestExactAmountFen), "10000000000000");
  EXPECT_EQ(yuanTextOfFen(5), "0.05");
  EXPECT_EQ(yuanTextOfFen(-150), "-1.5");
}

// A judgment writes whole yuan bare and anything else to the fen.
TEST(ExactAmountTest, JudgmentTextsWholeYuanOrToTheFen) {
  struct Case {
    std::int64_t fen;
    const char* separator;
    const char* text;
  };
  // clang-format off
  const Case cases[] = {
      {330'000, ".", "3300"}, {1'250, ".", "12.50"}, {1'253, ".", "12.53"},
      {5, ".", "0.05"},       {50, ".", "0.50"},     {0, ".", "0"},
      {1'250, ",", "12,50"},  {kLargestExactAmountFen, ".", "10000000000000"},
  };
  // clang-format on
  for (const Case& c : cases) EXPECT_EQ(judgmentYuanText(c.fen, c.separator), c.text) << c.fen;
}

}  // namespace
}  // namespace kelmora
