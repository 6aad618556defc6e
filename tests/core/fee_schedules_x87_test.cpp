// The six fees against the same formulas evaluated in the x87 extended
// format, where the compiler's long double is that format.
#include "core/fee_schedules.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

#include <gtest/gtest.h>

#include "core/bit_cast.h"
#include "tests/core/address_sanitizer.h"

namespace kelmora {
namespace {

constexpr int kRandomAmounts = kUnderAddressSanitizer ? 250'000 : 1'000'000;

using Extended = long double;

double Folded(double x, double rate, Extended constant) {
  return static_cast<double>(static_cast<Extended>(x) * static_cast<Extended>(rate) + constant);
}

double Threshold(double x, Extended threshold, double rate, Extended constant) {
  return static_cast<double>((static_cast<Extended>(x) - threshold) * static_cast<Extended>(rate) +
                             constant);
}

double referenceProperty(double x) {
  if (!(x > 10'000)) return 50;
  if (!(x > 100'000)) return Folded(x, 0.025, -200);
  if (!(x > 200'000)) return Folded(x, 0.02, 300);
  if (!(x > 500'000)) return Folded(x, 0.015, 1'300);
  if (!(x > 1'000'000)) return Folded(x, 0.01, 3'800);
  if (!(x > 2'000'000)) return Folded(x, 0.009, 4'800);
  if (!(x > 5'000'000)) return Folded(x, 0.008, 6'800);
  if (!(x > 10'000'000)) return Folded(x, 0.007, 11'800);
  if (!(x > 20'000'000)) return Folded(x, 0.006, 21'800);
  return Folded(x, 0.005, 41'800);
}

double referenceDivorce(double x, std::int32_t base) {
  if (!(x > 200'000)) return base;
  return Threshold(x, 200'000, 0.005, base);
}

double referencePersonality(double x, std::int32_t base) {
  if (!(x > 50'000)) return base;
  if (!(x > 100'000)) return Threshold(x, 50'000, 0.01, base);
  const Extended withFixedPart =
      (static_cast<Extended>(x) - 100'000) * static_cast<Extended>(0.005) + 500;
  return static_cast<double>(withFixedPart + static_cast<Extended>(base));
}

double referenceExecution(double x) {
  if (!(x > 10'000)) return 50;
  if (!(x > 500'000)) return Folded(x, 0.015, -100);
  if (!(x > 5'000'000)) return Threshold(x, 500'000, 0.01, 7'400);
  if (!(x > 10'000'000)) return Threshold(x, 5'000'000, 0.005, 52'400);
  return Threshold(x, 10'000'000, 0.001, 77'400);
}

double referencePreservation(double x) {
  double fee = 30;
  if (!(x > 1'000)) {
    fee = 30;
  } else if (!(x > 100'000)) {
    fee = Folded(x, 0.01, 20);
  } else {
    fee = Threshold(x, 100'000, 0.005, 1'020);
  }
  return fee > 5'000 ? 5'000 : fee;
}

double referencePaymentOrder(double x) {
  return static_cast<double>(static_cast<Extended>(1.0 / 3.0) *
                             static_cast<Extended>(referenceProperty(x)));
}

// Every threshold of the six schedules, the amount where the preservation
// fee reaches its ceiling, and the largest plain amount the pages accept.
constexpr double kThresholds[] = {1'000,      10'000,     50'000,     100'000,   200'000,
                                  500'000,    896'000,    1'000'000,  2'000'000, 5'000'000,
                                  10'000'000, 20'000'000, 999'999'999};

std::vector<double> Amounts() {
  std::vector<double> amounts;
  amounts.reserve(static_cast<std::size_t>(kRandomAmounts) + 200);
  for (const double t : kThresholds) {
    for (const double offset : {0.0, 0.01, -0.01, 0.005, -0.005, 1.0, -1.0}) {
      const double a = t + offset;
      amounts.push_back(a);
      amounts.push_back(std::nextafter(a, 0.0));
      amounts.push_back(std::nextafter(a, std::numeric_limits<double>::infinity()));
    }
  }
  std::mt19937_64 random(4'81);
  // Band edges for amounts with two decimals: every band of every schedule
  // gets its share.
  const double edges[] = {0,         1'000,      10'000,     50'000,    100'000,
                          200'000,   500'000,    896'000,    1'000'000, 2'000'000,
                          5'000'000, 10'000'000, 20'000'000, 1e9,       1e12};
  constexpr std::size_t bandCount = std::size(edges) - 1;
  while (amounts.size() < static_cast<std::size_t>(kRandomAmounts)) {
    const std::uint64_t pick = random();
    const std::size_t band = pick % bandCount;
    const auto lowCents = static_cast<std::uint64_t>(edges[band] * 100);
    const auto highCents = static_cast<std::uint64_t>(edges[band + 1] * 100);
    switch ((pick >> 8) % 4) {
      case 0:
      case 1:  // two decimals, typed as a decimal text
        amounts.push_back(static_cast<double>(lowCents + random() % (highCents - lowCents + 1)) /
                          100);
        break;
      case 2:  // whole yuan
        amounts.push_back(
            static_cast<double>((lowCents + random() % (highCents - lowCents + 1)) / 100));
        break;
      default:  // any double of the band
        amounts.push_back(edges[band] + (edges[band + 1] - edges[band]) *
                                            std::ldexp(static_cast<double>(random() >> 11), -53));
        break;
    }
  }
  return amounts;
}

TEST(FeeScheduleX87Test, AllSixFeesMatchTheExtendedFormatBitForBit) {
  if constexpr (std::numeric_limits<long double>::digits != 64) {
    GTEST_SKIP() << "long double is not the x87 extended format here";
  } else {
    const std::vector<double> amounts = Amounts();
    ASSERT_GE(amounts.size(), static_cast<std::size_t>(kRandomAmounts));
    std::mt19937 random(2007);
    std::uniform_int_distribution<std::int32_t> divorceBase(50, 300);
    std::uniform_int_distribution<std::int32_t> personalityBase(100, 500);
    int failures = 0;
    const auto same = [](double a, double b) {
      return bitCast<std::uint64_t>(a) == bitCast<std::uint64_t>(b);
    };
    for (const double x : amounts) {
      const std::int32_t d = divorceBase(random);
      const std::int32_t p = personalityBase(random);
      const bool ok = same(PropertyCaseFee(x), referenceProperty(x)) &&
                      same(DivorceCaseFee(x, d), referenceDivorce(x, d)) &&
                      same(PersonalityCaseFee(x, p), referencePersonality(x, p)) &&
                      same(ExecutionFee(x), referenceExecution(x)) &&
                      same(PreservationFee(x), referencePreservation(x)) &&
                      same(PaymentOrderFee(x), referencePaymentOrder(x));
      if (!ok && ++failures <= 10) {
        ADD_FAILURE() << "fees differ from x87 for amount " << std::hexfloat << x << " (bases " << d
                      << ", " << p << ")";
      }
    }
    EXPECT_EQ(failures, 0);
  }
}

}  // namespace
}  // namespace kelmora
