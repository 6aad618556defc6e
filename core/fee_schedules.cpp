#include "core/fee_schedules.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>

#include "core/extended_float.h"

namespace kelmora {
namespace {

// Every band is evaluated with a 64-bit significand, one rounding per
// operation in the order the formula is written, and one final rounding to
// double. The rates are the doubles nearest to their decimal values, widened
// exactly; they are not the nearest extended values.

ExtendedFloat extended(double value) { return ExtendedFloat::fromDouble(value); }

ExtendedFloat extended(std::int64_t value) { return ExtendedFloat::fromInteger(value); }

// x × rate + constant (the constant may be negative: x × 0.025 − 200).
double foldedBand(double x, double rate, std::int64_t constant) {
  return (extended(x) * extended(rate) + extended(constant)).toDouble();
}

// (x − threshold) × rate + constant; the subtraction is exact.
double thresholdBand(double x, std::int64_t threshold, double rate, std::int64_t constant) {
  return ((extended(x) - extended(threshold)) * extended(rate) + extended(constant)).toDouble();
}

// A band of a progressive schedule as it is evaluated: an amount up to upTo
// (+∞ for the top band) pays x × rate + constant, where the constant is what
// the bands below and the per-case fees give at the band's start less
// start × rate. A band without a rate pays its constant as it is.
struct FoldedBand {
  double upTo = 0;
  double rate = 0;
  std::int64_t constant = 0;

  double fee(double x) const {
    if (rate == 0) return static_cast<double>(constant);
    return foldedBand(x, rate, constant);
  }
};

// Whole yuan of a part at a rate; not a constant expression (so a compile
// error) where the bands give a fraction of a yuan.
constexpr std::int64_t wholeYuan(std::int64_t partYuan, FeeRate rate) {
  if (partYuan * rate.numerator % rate.denominator != 0) throw "a band gives a fraction of a yuan";
  return partYuan * rate.numerator / rate.denominator;
}

// The bands in their folded form, in exact integers; the rate is the double
// nearest to its fraction, as the quotient of two exact doubles is.
template <std::size_t N>
constexpr std::array<FoldedBand, N> folded(const std::array<FeeBand, N>& bands) {
  std::array<FoldedBand, N> result{};
  std::int64_t feeAtStart = 0;  // of the bands below, at the current band's start
  for (std::size_t i = 0; i < N; ++i) {
    const FeeBand& band = bands[i];
    feeAtStart += band.perCaseYuan;
    result[i].upTo = band.upToYuan ? static_cast<double>(*band.upToYuan)
                                   : std::numeric_limits<double>::infinity();
    result[i].rate =
        static_cast<double>(band.rate.numerator) / static_cast<double>(band.rate.denominator);
    result[i].constant = feeAtStart - wholeYuan(band.aboveYuan, band.rate);
    if (band.upToYuan) feeAtStart += wholeYuan(*band.upToYuan - band.aboveYuan, band.rate);
  }
  return result;
}

constexpr std::array<FoldedBand, kPropertyCaseBands.size()> kFoldedPropertyCaseBands =
    folded(kPropertyCaseBands);

// The double nearest to 1/3 (0x3FD5555555555555).
constexpr double kPaymentOrderFactor = 1.0 / 3.0;

}  // namespace

// An amount equal to a threshold belongs to the lower band: every test is
// "strictly greater than", in ascending order, and a NaN passes none.
double PropertyCaseFee(double amount) {
  const FoldedBand* band = kFoldedPropertyCaseBands.data();
  while (amount > band->upTo) ++band;  // the top band ends at +∞
  return band->fee(amount);
}

double DivorceCaseFee(double amount, std::int32_t divorceBase) {
  if (!(amount > 200'000)) {
    return static_cast<double>(divorceBase);
  }
  return thresholdBand(amount, 200'000, 0.005, divorceBase);
}

double PersonalityCaseFee(double amount, std::int32_t personalityBase) {
  if (!(amount > 50'000)) {
    return static_cast<double>(personalityBase);
  }
  if (!(amount > 100'000)) {
    return thresholdBand(amount, 50'000, 0.01, personalityBase);
  }
  // Three roundings: the product, + 500, + the base.
  const ExtendedFloat withFixedPart =
      (extended(amount) - extended(std::int64_t{100'000})) * extended(0.005) +
      extended(std::int64_t{500});
  return (withFixedPart + extended(std::int64_t{personalityBase})).toDouble();
}

double ExecutionFee(double amount) {
  if (!(amount > 10'000)) {
    return 50;
  }
  if (!(amount > 500'000)) {
    return foldedBand(amount, 0.015, -100);
  }
  if (!(amount > 5'000'000)) {
    return thresholdBand(amount, 500'000, 0.01, 7'400);
  }
  if (!(amount > 10'000'000)) {
    return thresholdBand(amount, 5'000'000, 0.005, 52'400);
  }
  return thresholdBand(amount, 10'000'000, 0.001, 77'400);
}

double PreservationFee(double amount) {
  double fee = 30;
  if (!(amount > 1'000)) {
    fee = 30;
  } else if (!(amount > 100'000)) {
    fee = foldedBand(amount, 0.01, 20);
  } else {
    fee = thresholdBand(amount, 100'000, 0.005, 1'020);
  }
  // The ceiling applies to the fee rounded to double.
  return fee > 5'000 ? 5'000 : fee;
}

double PaymentOrderFee(double amount) {
  return (extended(kPaymentOrderFactor) * extended(PropertyCaseFee(amount))).toDouble();
}

}  // namespace kelmora
