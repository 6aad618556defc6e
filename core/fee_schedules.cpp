#include "core/fee_schedules.h"

#include "core/extended_float.h"

namespace kelmora {
namespace {

// Every band is evaluated with a 64-bit significand, one rounding per
// operation in the order the formula is written, and one final rounding to
// double. The rates are the doubles nearest to their decimal values, widened
// exactly; they are not the nearest extended values.

ExtendedFloat Ext(double value) { return ExtendedFloat::fromDouble(value); }

ExtendedFloat Ext(std::int64_t value) { return ExtendedFloat::fromInteger(value); }

// x × rate + constant (the constant may be negative: x × 0.025 − 200).
double foldedBand(double x, double rate, std::int64_t constant) {
  return (Ext(x) * Ext(rate) + Ext(constant)).toDouble();
}

// (x − threshold) × rate + constant; the subtraction is exact.
double thresholdBand(double x, std::int64_t threshold, double rate, std::int64_t constant) {
  return ((Ext(x) - Ext(threshold)) * Ext(rate) + Ext(constant)).toDouble();
}

// The double nearest to 1/3 (0x3FD5555555555555).
constexpr double kPaymentOrderFactor = 1.0 / 3.0;

}  // namespace

// An amount equal to a threshold belongs to the lower band: every test is
// "strictly greater than".
double PropertyCaseFee(double amount) {
  if (!(amount > 10'000)) {
    return 50;
  }
  if (!(amount > 100'000)) {
    return foldedBand(amount, 0.025, -200);
  }
  if (!(amount > 200'000)) {
    return foldedBand(amount, 0.02, 300);
  }
  if (!(amount > 500'000)) {
    return foldedBand(amount, 0.015, 1'300);
  }
  if (!(amount > 1'000'000)) {
    return foldedBand(amount, 0.01, 3'800);
  }
  if (!(amount > 2'000'000)) {
    return foldedBand(amount, 0.009, 4'800);
  }
  if (!(amount > 5'000'000)) {
    return foldedBand(amount, 0.008, 6'800);
  }
  if (!(amount > 10'000'000)) {
    return foldedBand(amount, 0.007, 11'800);
  }
  if (!(amount > 20'000'000)) {
    return foldedBand(amount, 0.006, 21'800);
  }
  return foldedBand(amount, 0.005, 41'800);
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
      (Ext(amount) - Ext(std::int64_t{100'000})) * Ext(0.005) + Ext(std::int64_t{500});
  return (withFixedPart + Ext(std::int64_t{personalityBase})).toDouble();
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
  return (Ext(kPaymentOrderFactor) * Ext(PropertyCaseFee(amount))).toDouble();
}

}  // namespace kelmora
