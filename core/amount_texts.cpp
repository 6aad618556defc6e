#include "core/amount_texts.h"

#include "core/decimal_digits.h"
#include "core/decimal_separator.h"
#include "core/double_parts.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace kelmora {
namespace {

constexpr std::array<std::string_view, 10> kChineseDigits = {"零", "一", "二", "三", "四",
                                                             "五", "六", "七", "八", "九"};

// Units by the place of a digit; 十 百 千 repeat after 万 and after 亿.
constexpr std::array<std::string_view, 24> kPlaceUnits = {
    "",   "十", "百", "千", "万", "十", "百", "千", "亿", "十", "百", "千",
    "万", "十", "百", "千", "亿", "十", "百", "千", "万", "十", "百", "千"};

constexpr std::string_view kTooLong = "数值过大!";
constexpr std::string_view kNotDigits = "输入含非数字字符!";

// The rendering of a value that is not a finite number.
std::string nonFiniteText(double value) {
  if (std::isnan(value)) {
    return "NAN";
  }
  return value < 0 ? "-INF" : "INF";
}

// The parts of a double in [0, 1): value = mantissa × 2^-shift.
struct BinaryFraction {
  std::uint64_t mantissa = 0;
  int shift = 0;
};

BinaryFraction decompose(double fraction) {
  const DoubleParts parts = decomposeDouble(fraction);
  return {parts.significand, -parts.exponent};
}

// ⌊factor × fraction⌋ of the exact product, for a fraction in [0, 1) and a
// factor up to 100 (the product of a 53-bit mantissa and 100 fits 64 bits).
int truncatedProduct(const BinaryFraction& fraction, std::uint64_t factor) {
  if (fraction.shift >= 64) {
    return 0;
  }
  return static_cast<int>((fraction.mantissa * factor) >> fraction.shift);
}

}  // namespace

std::string ChineseIntegerText(std::string_view digits) {
  // The length is counted in bytes; the digit texts of the program are ASCII.
  const std::size_t n = digits.size();
  if (n >= 25) {
    return std::string(kTooLong);
  }
  std::string result;
  result.reserve(n * 6);  // a digit and a unit, three bytes each
  bool pendingZero = false;
  bool groupHasDigit = false;
  for (std::size_t i = 0; i < n; ++i) {
    const char c = digits[i];
    const std::size_t place = n - 1 - i;
    if (c == ' ') {
      continue;  // a space writes nothing but keeps its place
    }
    if (c < '0' || c > '9') {
      return std::string(kNotDigits);
    }
    const int digit = c - '0';
    if (digit != 0) {
      if (pendingZero) {
        result += kChineseDigits[0];
      }
      result += kChineseDigits[static_cast<std::size_t>(digit)];
      result += kPlaceUnits[place];
      groupHasDigit = true;
    } else if (place % 8 == 0 || (place % 8 == 4 && groupHasDigit)) {
      // 亿 (or the empty unit) always; 万 only after a non-zero digit of
      // its eight-digit group.
      result += kPlaceUnits[place];
    }
    if (place % 8 == 0) {
      groupHasDigit = false;
    }
    pendingZero = digit == 0 && place % 4 != 0;
  }
  if (result.empty()) {
    return std::string(kChineseDigits[0]);
  }
  return result;
}

std::string GeneralNumberText(double value, std::string_view decimalSeparator) {
  if (!std::isfinite(value)) {
    return nonFiniteText(value);
  }
  if (value == 0) {
    return "0";
  }
  if (std::fabs(value) < 1e15 && value == std::trunc(value)) {
    // A whole number of at most 15 digits is written exactly.
    char buffer[24];
    const auto [end, error] =
        std::to_chars(buffer, buffer + sizeof buffer, static_cast<std::int64_t>(value));
    (void)error;
    return std::string(buffer, end);
  }
  // 18 significant digits with ties to even, then 15 with halves up.
  DecimalDigits decimal = significantDigits(std::fabs(value), 18);
  const bool roundUp = decimal.digits[15] >= '5';
  decimal.digits.resize(15);
  if (roundUp && incrementDigits(decimal.digits)) {
    decimal.digits.pop_back();
    ++decimal.exponent;
  }
  while (decimal.digits.size() > 1 && decimal.digits.back() == '0') {
    decimal.digits.pop_back();
  }
  const std::string_view separator = decimalSeparatorCharacter(decimalSeparator);
  const std::string& d = decimal.digits;
  const int exponent = decimal.exponent;
  std::string text = value < 0 ? "-" : "";
  if (exponent >= 15 || exponent < -5) {
    text += d[0];
    if (d.size() > 1) {
      text += separator;
      text.append(d, 1);
    }
    text += 'E';
    text += std::to_string(exponent);
    return text;
  }
  if (exponent >= 0) {
    const auto wholeDigits = static_cast<std::size_t>(exponent) + 1;
    if (d.size() <= wholeDigits) {
      text += d;
      text.append(wholeDigits - d.size(), '0');
    } else {
      text.append(d, 0, wholeDigits);
      text += separator;
      text.append(d, wholeDigits);
    }
    return text;
  }
  text += '0';
  text += separator;
  text.append(static_cast<std::size_t>(-exponent - 1), '0');
  text += d;
  return text;
}

std::string DecimalAmountText(double amount, std::string_view decimalSeparator) {
  if (!std::isfinite(amount)) {
    return nonFiniteText(amount);
  }
  if (std::fabs(amount) >= 1e18) {
    return GeneralNumberText(amount, decimalSeparator);
  }
  std::string cents = centsDigits(std::fabs(amount));
  const bool isZero = cents.find_first_not_of('0') == std::string::npos;
  if (cents.size() < 3) {
    cents.insert(0, 3 - cents.size(), '0');
  }
  std::string text = amount < 0 && !isZero ? "-" : "";
  text.append(cents, 0, cents.size() - 2);
  text += decimalSeparatorCharacter(decimalSeparator);
  text.append(cents, cents.size() - 2, 2);
  return text;
}

std::string ChineseAmountText(double amount) {
  if (!std::isfinite(amount)) {
    return nonFiniteText(amount);
  }
  std::string text;
  // Decided before any rounding; negative zero gets no sign.
  if (!(amount >= 0)) {
    text = "负";
    amount = -amount;
  }
  // Half a cent up, then truncation. Rounding the exact sum once to double
  // gives the same text as the extended sum rounded to double.
  const double shifted = amount + 0.005;
  const double whole = std::trunc(shifted);
  const double fraction = shifted - whole;  // exact
  // Truncations of the exact products 10 × fraction and 100 × fraction;
  // products rounded to double first would turn 0.295 into 零元三角.
  const BinaryFraction parts = decompose(fraction);
  const int jiao = truncatedProduct(parts, 10);
  const int fen = truncatedProduct(parts, 100) - 10 * jiao;

  text.reserve(text.size() + 96);
  text += ChineseIntegerText(GeneralNumberText(whole));
  text += "元";
  // X角Y分, X角, 零Y分 after a whole part of at least 1, Y分 after 0.
  if (jiao != 0) {
    text += kChineseDigits[static_cast<std::size_t>(jiao)];
    text += "角";
  } else if (fen != 0 && whole != 0) {
    text += kChineseDigits[0];
  }
  if (fen != 0) {
    text += kChineseDigits[static_cast<std::size_t>(fen)];
    text += "分";
  }
  return text;
}

}  // namespace kelmora
