// The fee schedules of the Measures on the Payment of Litigation Costs
// (State Council Decree No. 481). Each fee is a double in yuan, not rounded to
// cents; the arithmetic runs with a 64-bit significand so that every fee is
// the same double on every compiler and CPU.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

namespace kelmora {

// A rate as an exact fraction of the amount: 2.5 % is 25/1000.
struct FeeRate {
  std::int64_t numerator = 0;
  std::int64_t denominator = 1;
};

// One band of a progressive schedule: a fee per case, and a rate on the part
// of the amount above aboveYuan up to and including upToYuan.
struct FeeBand {
  std::int64_t aboveYuan = 0;
  std::optional<std::int64_t> upToYuan;  // none: the top band, without an end
  std::int64_t perCaseYuan = 0;
  FeeRate rate;
};

// Article 13 (1), property cases, as the Measures write it. An amount on a
// band's upper bound ends in that band. The fee of an amount is, in exact
// arithmetic, the per-case fee plus each reached band's rate on its part of
// the amount; PropertyCaseFee gives it as the double described there.
inline constexpr std::array<FeeBand, 10> kPropertyCaseBands = {{
    {.aboveYuan = 0, .upToYuan = 10'000, .perCaseYuan = 50, .rate = {0, 1}},
    {.aboveYuan = 10'000, .upToYuan = 100'000, .perCaseYuan = 0, .rate = {25, 1000}},
    {.aboveYuan = 100'000, .upToYuan = 200'000, .perCaseYuan = 0, .rate = {20, 1000}},
    {.aboveYuan = 200'000, .upToYuan = 500'000, .perCaseYuan = 0, .rate = {15, 1000}},
    {.aboveYuan = 500'000, .upToYuan = 1'000'000, .perCaseYuan = 0, .rate = {10, 1000}},
    {.aboveYuan = 1'000'000, .upToYuan = 2'000'000, .perCaseYuan = 0, .rate = {9, 1000}},
    {.aboveYuan = 2'000'000, .upToYuan = 5'000'000, .perCaseYuan = 0, .rate = {8, 1000}},
    {.aboveYuan = 5'000'000, .upToYuan = 10'000'000, .perCaseYuan = 0, .rate = {7, 1000}},
    {.aboveYuan = 10'000'000, .upToYuan = 20'000'000, .perCaseYuan = 0, .rate = {6, 1000}},
    {.aboveYuan = 20'000'000, .upToYuan = std::nullopt, .perCaseYuan = 0, .rate = {5, 1000}},
}};

// Article 14 (1) item 2, execution with an amount, as the Measures write it:
// 50 yuan up to 10,000 yuan, then 1.5 %, 1 %, 0.5 % and 0.1 % on the parts.
inline constexpr std::array<FeeBand, 5> kExecutionBands = {{
    {.aboveYuan = 0, .upToYuan = 10'000, .perCaseYuan = 50, .rate = {0, 1}},
    {.aboveYuan = 10'000, .upToYuan = 500'000, .perCaseYuan = 0, .rate = {15, 1000}},
    {.aboveYuan = 500'000, .upToYuan = 5'000'000, .perCaseYuan = 0, .rate = {10, 1000}},
    {.aboveYuan = 5'000'000, .upToYuan = 10'000'000, .perCaseYuan = 0, .rate = {5, 1000}},
    {.aboveYuan = 10'000'000, .upToYuan = std::nullopt, .perCaseYuan = 0, .rate = {1, 1000}},
}};

// Article 14 (2), preservation: 30 yuan up to 1,000 yuan (and where no
// property amount is involved), then 1 % and 0.5 % on the parts; the fee is
// at most kPreservationCapYuan.
inline constexpr std::array<FeeBand, 3> kPreservationBands = {{
    {.aboveYuan = 0, .upToYuan = 1'000, .perCaseYuan = 30, .rate = {0, 1}},
    {.aboveYuan = 1'000, .upToYuan = 100'000, .perCaseYuan = 0, .rate = {10, 1000}},
    {.aboveYuan = 100'000, .upToYuan = std::nullopt, .perCaseYuan = 0, .rate = {5, 1000}},
}};
inline constexpr std::int64_t kPreservationCapYuan = 5'000;

// Article 13 (1): property cases, the bands above. The first band's fee is
// the 50 yuan exactly; every other band is evaluated in its folded form,
// x × rate + constant, the constant holding the fees of the bands below (for
// the second band x × 0.025 − 200), with one rounding to 64 significant bits
// per operation and a last one to double. The rate is the double nearest to
// the fraction (0.025 for 25/1000).
double PropertyCaseFee(double amount);
// Article 13 (2) item 1: the divorce base plus 0.5 % above 200,000 yuan.
double DivorceCaseFee(double amount, std::int32_t divorceBase);
// Article 13 (2) item 2: the personality-rights base plus 1 % from 50,000 to
// 100,000 yuan and 0.5 % above.
double PersonalityCaseFee(double amount, std::int32_t personalityBase);
// Article 14 (1) item 2: execution.
double ExecutionFee(double amount);
// Article 14 (2): property preservation, at most 5,000 yuan.
double PreservationFee(double amount);
// Article 14 (3): a payment order, one third of the property-case fee.
double PaymentOrderFee(double amount);

}  // namespace kelmora
