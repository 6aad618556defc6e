// The fee schedules of the Measures on the Payment of Litigation Costs
// (State Council Decree No. 481). Each fee is a double in yuan, not rounded to
// cents; the arithmetic runs with a 64-bit significand so that every fee is
// the same double on every compiler and CPU.
#pragma once

#include <cstdint>

namespace kelmora {

// Article 13 (1): property cases, ten progressive bands.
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
