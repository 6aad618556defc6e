// Exact decimal digits of binary doubles, for the amount texts.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace kelmora {

// The significant digits of a positive finite value, correctly rounded to
// `count` digits (at most 18) with ties to even, and the power of ten of the
// first digit: value ≈ 0.d1d2… × 10^(exponent + 1).
struct DecimalDigits {
  std::string digits;
  int exponent = 0;
};
DecimalDigits significantDigits(double magnitude, int count);

// Adds one to a text of decimal digits; returns true when it grew a digit.
bool incrementDigits(std::string& digits);

// A magnitude below 10^18 in whole cents, as a text of digits without
// leading zeros ("0" for nothing): the exact binary value rounded to 18
// significant digits with ties to even, then to cents with halves up.
std::string centsDigits(double magnitude);

// The same through the decimal digits of significantDigits.
std::string centsDigitsThroughText(double magnitude);
// The same with exact 128-bit integer arithmetic, for magnitudes from 0.001
// to below 10^15; empty outside that range or without a 128-bit integer.
std::optional<std::uint64_t> centsThroughExactProduct(double magnitude);

}  // namespace kelmora
