#include "core/decimal_digits.h"

#include "core/double_conversions.h"
#include "core/double_parts.h"

#include <charconv>
#include <string>
#include <string_view>

namespace kelmora {

DecimalDigits significantDigits(double magnitude, int count) {
  // Exact and correctly rounded.
  const std::string scientific = scientificText(magnitude, count - 1);
  const std::string_view text = scientific;
  // d.ddddde±XX
  DecimalDigits result;
  const std::size_t e = text.find('e');
  for (std::size_t i = 0; i < e; ++i) {
    if (text[i] != '.') {
      result.digits.push_back(text[i]);
    }
  }
  std::size_t at = e + 1;
  const bool negativeExponent = text[at] == '-';
  ++at;
  int exponent = 0;
  (void)std::from_chars(text.data() + at, text.data() + text.size(), exponent);
  result.exponent = negativeExponent ? -exponent : exponent;
  return result;
}

bool incrementDigits(std::string& digits) {
  for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
    if (*it != '9') {
      ++*it;
      return false;
    }
    *it = '0';
  }
  digits.insert(digits.begin(), '1');
  return true;
}

std::string centsDigitsThroughText(double magnitude) {
  if (magnitude == 0) {
    return "0";
  }
  const DecimalDigits decimal = significantDigits(magnitude, 18);
  const int kept = decimal.exponent + 3;  // digits down to the cents
  if (kept < 0) {
    return "0";
  }
  if (kept == 0) {
    return decimal.digits[0] >= '5' ? "1" : "0";
  }
  const auto count = static_cast<std::size_t>(kept);
  if (count >= decimal.digits.size()) {
    return decimal.digits + std::string(count - decimal.digits.size(), '0');
  }
  std::string cents = decimal.digits.substr(0, count);
  if (decimal.digits[count] >= '5') {
    incrementDigits(cents);
  }
  return cents;
}

std::optional<std::uint64_t> centsThroughExactProduct(double magnitude) {
#if defined(__SIZEOF_INT128__)
  __extension__ typedef unsigned __int128 Wide;
  if (!(magnitude >= 0.001 && magnitude < 1e15)) {
    return std::nullopt;
  }
  // magnitude = mantissa × 2^-shift exactly.
  const DoubleParts parts = decomposeDouble(magnitude);
  const std::uint64_t mantissa = parts.significand;
  const int shift = -parts.exponent;
  if (shift <= 0) {
    // A whole number: no rounding at all.
    return (mantissa << -shift) * 100;
  }
  // shift is at most 63 here, since the magnitude is at least 0.001.
  const auto floorOf = [&](Wide scaled) { return scaled >> shift; };

  // The power of ten of the first digit, from the digits of ⌊magnitude × 1000⌋.
  std::uint64_t thousandths = static_cast<std::uint64_t>(floorOf(Wide{mantissa} * 1000));
  int leadingPower = -3;
  while (thousandths >= 10) {
    thousandths /= 10;
    ++leadingPower;
  }
  // 18 significant digits keep 17 − leadingPower decimals (3 to 20).
  const int decimals = 17 - leadingPower;
  Wide powerOfTen = 1;
  for (int i = 0; i < decimals; ++i) {
    powerOfTen *= 10;
  }
  const Wide scaled = Wide{mantissa} * powerOfTen;  // below 2^120
  Wide rounded = floorOf(scaled);
  const Wide remainder = scaled - (rounded << shift);
  const Wide half = Wide{1} << (shift - 1);
  if (remainder > half || (remainder == half && (rounded & 1) != 0)) {
    ++rounded;
  }
  // Then to cents, halves up.
  Wide divisor = 1;
  for (int i = 0; i < decimals - 2; ++i) {
    divisor *= 10;
  }
  Wide cents = rounded / divisor;
  if (rounded % divisor >= divisor / 2) {
    ++cents;
  }
  return static_cast<std::uint64_t>(cents);
#else
  (void)magnitude;
  return std::nullopt;
#endif
}

std::string centsDigits(double magnitude) {
  if (const std::optional<std::uint64_t> cents = centsThroughExactProduct(magnitude)) {
    char buffer[24];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, *cents);
    (void)error;
    return std::string(buffer, end);
  }
  return centsDigitsThroughText(magnitude);
}

}  // namespace kelmora
