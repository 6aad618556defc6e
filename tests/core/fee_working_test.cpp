#include "core/fee_working.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/exact_amount.h"
#include "core/fee_schedules.h"

namespace kelmora {
namespace {

// A band line as text: "part×rate=value", or the first band's fee per case.
std::string lineText(const PropertyBandLine& line) {
  if (line.band.rate.numerator == 0) return yuanText(line.value);
  return yuanTextOfFen(line.partFen) + "×" + percentText(line.band.rate) + "=" +
         yuanText(line.value);
}

std::vector<std::string> linesOf(const PropertyFeeWorking& working) {
  std::vector<std::string> lines;
  for (const PropertyBandLine& line : working.lines) lines.push_back(lineText(line));
  return lines;
}

TEST(PropertyFeeWorkingTest, BandsOfTheWorkedExamples) {
  struct Case {
    const char* why;
    std::int64_t amountFen;
    std::vector<std::string> lines;
    const char* sum;
  };
  const Case cases[] = {
      {"150,000: two bands above the first",
       15'000'000,
       {"50", "90000×2.5%=2250", "50000×2%=1000"},
       "3300"},
      {"10,001.80: a product with three decimals", 1'000'180, {"50", "1.8×2.5%=0.045"}, "50.045"},
      {"one fen: the fee per case", 1, {"50"}, "50"},
      {"111,640,000: every band",
       11'164'000'000,
       {"50", "90000×2.5%=2250", "100000×2%=2000", "300000×1.5%=4500", "500000×1%=5000",
        "1000000×0.9%=9000", "3000000×0.8%=24000", "5000000×0.7%=35000", "10000000×0.6%=60000",
        "91640000×0.5%=458200"},
       "600000"},
  };
  for (const Case& c : cases) {
    const PropertyFeeWorking working = propertyFeeWorking(c.amountFen);
    EXPECT_EQ(linesOf(working), c.lines) << c.why;
    EXPECT_EQ(yuanText(working.sum), c.sum) << c.why;
  }
}

// An amount on a band's upper bound ends in that band; a fen more starts the
// next one, at its rate. The sums at the bounds are the fees the schedule
// reaches there.
TEST(PropertyFeeWorkingTest, BandEdges) {
  struct Case {
    std::int64_t amountFen;
    std::size_t bands;
    const char* lastLine;
    const char* sum;
  };
  const Case cases[] = {
      {1'000'000, 1, "50", "50"},
      {1'000'001, 2, "0.01×2.5%=0.00025", "50.00025"},
      {10'000'000, 2, "90000×2.5%=2250", "2300"},
      {10'000'001, 3, "0.01×2%=0.0002", "2300.0002"},
      {20'000'000, 3, "100000×2%=2000", "4300"},
      {20'000'001, 4, "0.01×1.5%=0.00015", "4300.00015"},
      {50'000'000, 4, "300000×1.5%=4500", "8800"},
      {50'000'001, 5, "0.01×1%=0.0001", "8800.0001"},
      {100'000'000, 5, "500000×1%=5000", "13800"},
      {100'000'001, 6, "0.01×0.9%=0.00009", "13800.00009"},
      {200'000'000, 6, "1000000×0.9%=9000", "22800"},
      {200'000'001, 7, "0.01×0.8%=0.00008", "22800.00008"},
      {500'000'000, 7, "3000000×0.8%=24000", "46800"},
      {500'000'001, 8, "0.01×0.7%=0.00007", "46800.00007"},
      {1'000'000'000, 8, "5000000×0.7%=35000", "81800"},
      {1'000'000'001, 9, "0.01×0.6%=0.00006", "81800.00006"},
      {2'000'000'000, 9, "10000000×0.6%=60000", "141800"},
      {2'000'000'001, 10, "0.01×0.5%=0.00005", "141800.00005"},
      {kLargestExactAmountFen, 10, "9999980000000×0.5%=49999900000", "50000041800"},
  };
  for (const Case& c : cases) {
    const PropertyFeeWorking working = propertyFeeWorking(c.amountFen);
    ASSERT_EQ(working.lines.size(), c.bands) << c.amountFen;
    EXPECT_EQ(lineText(working.lines.back()), c.lastLine) << c.amountFen;
    EXPECT_EQ(yuanText(working.sum), c.sum) << c.amountFen;
  }
}

// The band sums in integers and PropertyCaseFee in binary floating point are
// two evaluations of one schedule: where the exact sum (or its half) is whole
// fen, the fee tabs show exactly it; elsewhere one of its two neighbouring
// fen, the nearer one unless the sum lies on a half fen.
void expectShownFenFitsExactSum(FineAmount exact, std::int64_t shownFen, std::int64_t amountFen) {
  const std::int64_t distance = FineAmount::ofFen(shownFen).units - exact.units;
  constexpr std::int64_t halfFen = FineAmount::kPerFen / 2;
  if (exact.isWholeFen()) {
    ASSERT_EQ(distance, 0) << amountFen;
  } else if (std::llabs(exact.units % FineAmount::kPerFen) == halfFen) {
    ASSERT_EQ(std::llabs(distance), halfFen) << amountFen;
  } else {
    ASSERT_LT(std::llabs(distance), halfFen) << amountFen;
  }
}

TEST(PropertyFeeWorkingTest, ExactSumsAgreeWithTheFeeTabs) {
  std::mt19937_64 random(1313);
  for (int i = 0; i < 200'000; ++i) {
    std::int64_t amountFen =
        static_cast<std::int64_t>(random() % static_cast<std::uint64_t>(kLargestExactAmountFen)) >>
        (random() % 50);
    if (i % 4 == 0) amountFen = amountFen / 100 * 100 + 80;  // many sums on a half fen
    const PropertyFeeWorking working = propertyFeeWorking(amountFen);
    const double fee = PropertyCaseFee(yuanOfFen(amountFen));
    expectShownFenFitsExactSum(working.sum, feeFen(fee), amountFen);
    expectShownFenFitsExactSum(halfOf(working.sum), feeFen(fee * 0.5), amountFen);
  }
}

// Execution and preservation: the exact sums of their bands are the fees of
// their schedules, on every band and bound.
TEST(ScheduleWorkingTest, ExecutionAndPreservationAgreeWithTheirFees) {
  struct Case {
    std::int64_t amountYuan;
    std::size_t bands;
    std::int64_t executionFen, preservationFen;  // the sums, before the cap
  };
  // clang-format off
  const Case cases[] = {
      {1'000, 1, 5'000, 3'000},
      {10'000, 1, 5'000, 12'000},
      {100'000, 2, 140'000, 102'000},
      {200'000, 2, 290'000, 152'000},
      {500'000, 2, 740'000, 302'000},
      {2'000'000, 3, 2'240'000, 1'052'000},
      {10'000'000, 4, 7'740'000, 5'052'000},
      {20'000'000, 5, 8'740'000, 10'052'000},
  };
  // clang-format on
  for (const Case& c : cases) {
    const PropertyFeeWorking execution = scheduleWorking(kExecutionBands, c.amountYuan * 100);
    EXPECT_EQ(execution.sum, FineAmount::ofFen(c.executionFen)) << c.amountYuan;
    EXPECT_EQ(execution.lines.size(), c.bands) << c.amountYuan;
    EXPECT_EQ(feeFen(ExecutionFee(static_cast<double>(c.amountYuan))), c.executionFen);
    const PropertyFeeWorking preservation = scheduleWorking(kPreservationBands, c.amountYuan * 100);
    EXPECT_EQ(preservation.sum, FineAmount::ofFen(c.preservationFen)) << c.amountYuan;
    EXPECT_EQ(feeFen(PreservationFee(static_cast<double>(c.amountYuan))),
              std::min<std::int64_t>(c.preservationFen, kPreservationCapYuan * 100));
  }
}

TEST(FeeSharesTest, DefendantByAmountUpheldPlaintiffTheRest) {
  struct Case {
    const char* why;
    std::int64_t feeFen;
    std::int64_t claimedFen;
    std::int64_t upheldFen;
    std::int64_t plaintiffFen;
    std::int64_t defendantFen;
    bool exact;
  };
  const Case cases[] = {
      {"two thirds upheld", 330'000, 15'000'000, 10'000'000, 110'000, 220'000, true},
      {"a third upheld: 16.666… rounds up", 5'000, 900'000, 300'000, 3'333, 1'667, false},
      {"a halved fee", 165'000, 15'000'000, 10'000'000, 55'000, 110'000, true},
      {"exactly half a fen goes up", 1, 2, 1, 0, 1, false},
      {"a third of a fen goes down", 1, 3, 1, 1, 0, false},
      {"nothing upheld", 330'000, 15'000'000, 0, 330'000, 0, true},
      {"everything upheld", 330'000, 15'000'000, 15'000'000, 0, 330'000, true},
      {"products beyond 64 bits, exact", 5'000'004'180'000, 999'999'999'999'999,
       333'333'333'333'333, 3'333'336'120'000, 1'666'668'060'000, true},
      {"products beyond 64 bits, rounded", 5'000'004'180'000, 1'000'000'000'000'000,
       123'456'789'012'345, 4'382'719'718'889, 617'284'461'111, false},
      {"products beyond 64 bits, a tie", 2'500'002'090'001, 200'000'000'000'000,
       100'000'000'000'000, 1'250'001'045'000, 1'250'001'045'001, false},
      {"a fen short of everything", 5'000'004'180'000, 1'000'000'000'000'000, 999'999'999'999'999,
       0, 5'000'004'180'000, false},
  };
  for (const Case& c : cases) {
    const FeeShares shares = sharesByAmountUpheld(c.feeFen, c.claimedFen, c.upheldFen);
    EXPECT_EQ(shares.plaintiffFen, c.plaintiffFen) << c.why;
    EXPECT_EQ(shares.defendantFen, c.defendantFen) << c.why;
    EXPECT_EQ(shares.defendantExact, c.exact) << c.why;
  }
}

// Several defendants' shares: whole fen adding up to the sum, each within a
// fen of its exact part, the fen left over to the largest remainders.
TEST(FeeSharesTest, ProportionalSharesAddUpToTheSum) {
  struct Case {
    const char* why;
    std::int64_t fen;
    std::vector<std::int64_t> weights;
    std::vector<std::int64_t> shares;
  };
  const Case cases[] = {
      {"equal, even", 330'000, {1, 1}, {165'000, 165'000}},
      {"equal, a fen over goes to the first", 152'001, {1, 1}, {76'001, 76'000}},
      {"equal, two fen over", 100, {1, 1, 1}, {34, 33, 33}},
      {"by amounts upheld", 220'000, {6'000'000, 4'000'000}, {132'000, 88'000}},
      {"the larger remainder takes the fen, not the first party", 1, {1, 2}, {0, 1}},
      {"a ratio 3:2 of one fen", 1, {3, 2}, {1, 0}},
      {"a party of weight 0 bears nothing", 5'000, {0, 7}, {0, 5'000}},
      {"nothing to share", 0, {3, 2}, {0, 0}},
      {"products beyond 64 bits",
       5'000'004'180'001,
       {999'999'999'999'999, 100'000'000'000'000},
       {4'545'458'345'455, 454'545'834'546}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(proportionalShares(c.fen, c.weights), c.shares) << c.why;
  }
  // Any split adds up, and no share is a fen or more off its exact part.
  std::mt19937_64 random(20261216);
  for (int round = 0; round < 2'000; ++round) {
    const std::int64_t fen = static_cast<std::int64_t>(random() % 10'000'000'000);
    std::vector<std::int64_t> weights(1 + random() % 6);
    for (std::int64_t& weight : weights) weight = static_cast<std::int64_t>(random() % 1'000'000);
    weights[0] += 1;
    const std::vector<std::int64_t> shares = proportionalShares(fen, weights);
    std::int64_t total = 0;
    std::int64_t weightTotal = 0;
    for (const std::int64_t weight : weights) weightTotal += weight;
    for (std::size_t i = 0; i < shares.size(); ++i) {
      total += shares[i];
      const long double exact = static_cast<long double>(fen) *
                                static_cast<long double>(weights[i]) /
                                static_cast<long double>(weightTotal);
      EXPECT_LT(std::abs(static_cast<long double>(shares[i]) - exact), 1.0L) << fen;
    }
    EXPECT_EQ(total, fen);
  }
}

TEST(PercentTextTest, RatesInPercent) {
  struct Case {
    FeeRate rate;
    const char* separator;
    const char* text;
  };
  const Case cases[] = {
      {{25, 1000}, ".", "2.5%"}, {{20, 1000}, ".", "2%"},   {{9, 1000}, ".", "0.9%"},
      {{1, 200}, ".", "0.5%"},   {{25, 1000}, ",", "2,5%"}, {{1, 3}, ".", "33.333333%"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(percentText(c.rate, c.separator), c.text);
  }
}

}  // namespace
}  // namespace kelmora
