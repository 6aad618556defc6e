// Figures of the fee core: the six fees of one amount, and the texts that one
// evaluation of both fee tabs renders (the typed amount in words on each tab
// and the six fees, in either mode).
#include <array>
#include <cstddef>
#include <string>

#include <benchmark/benchmark.h>

#include "core/amount_texts.h"
#include "core/fee_schedules.h"

namespace {

// Typed amounts spread over every band, with and without cents.
constexpr std::array<double, 16> kAmounts = {500,         8'000.5,    10'000.01,  52'817,
                                             150'000,     252'817,    480'000.75, 896'001,
                                             1'500'000.2, 3'333'333,  7'316'529,  12'000'000.99,
                                             24'120'729,  99'999'999, 123'456.78, 999'999'999};

struct Fees {
  double property, divorce, personality, execution, preservation, paymentOrder;
};

Fees sixFees(double amount) {
  return {kelmora::PropertyCaseFee(amount),         kelmora::DivorceCaseFee(amount, 50),
          kelmora::PersonalityCaseFee(amount, 100), kelmora::ExecutionFee(amount),
          kelmora::PreservationFee(amount),         kelmora::PaymentOrderFee(amount)};
}

void BM_SixFeesOfOneAmount(benchmark::State& state) {
  std::size_t i = 0;
  for (auto _ : state) {
    const Fees fees = sixFees(kAmounts[i++ % kAmounts.size()]);
    benchmark::DoNotOptimize(fees);
  }
}
BENCHMARK(BM_SixFeesOfOneAmount);

// Both tabs: the amount in words twice, the six fees in the chosen mode.
template <bool chinese>
void BM_TextsOfBothTabs(benchmark::State& state) {
  std::array<Fees, kAmounts.size()> fees{};
  for (std::size_t k = 0; k < kAmounts.size(); ++k) {
    fees[k] = sixFees(kAmounts[k]);
  }
  const auto render = [](double value) {
    return chinese ? kelmora::ChineseAmountText(value) : kelmora::DecimalAmountText(value);
  };
  std::size_t i = 0;
  for (auto _ : state) {
    const std::size_t k = i++ % kAmounts.size();
    const Fees& f = fees[k];
    std::string texts[8] = {kelmora::ChineseAmountText(kAmounts[k]),
                            render(f.property),
                            render(f.divorce),
                            render(f.personality),
                            kelmora::ChineseAmountText(kAmounts[k]),
                            render(f.execution),
                            render(f.preservation),
                            render(f.paymentOrder)};
    benchmark::DoNotOptimize(texts);
  }
  state.counters["per_text_ns"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * 8,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
// Registered by name: the two instances read as the tab's two texts.
const auto* const kTextsOfBothTabsDecimal =
    benchmark::RegisterBenchmark("BM_TextsOfBothTabs/decimal", BM_TextsOfBothTabs<false>);
const auto* const kTextsOfBothTabsChinese =
    benchmark::RegisterBenchmark("BM_TextsOfBothTabs/chinese", BM_TextsOfBothTabs<true>);

void BM_DecimalAmountText(benchmark::State& state) {
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        kelmora::DecimalAmountText(kelmora::PropertyCaseFee(kAmounts[i++ % kAmounts.size()])));
  }
}
BENCHMARK(BM_DecimalAmountText);

void BM_ChineseAmountText(benchmark::State& state) {
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(kelmora::ChineseAmountText(kAmounts[i++ % kAmounts.size()]));
  }
}
BENCHMARK(BM_ChineseAmountText);

}  // namespace

BENCHMARK_MAIN();
