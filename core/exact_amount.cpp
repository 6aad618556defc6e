#include "core/exact_amount.h"

#include <charconv>
#include <cmath>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "core/decimal_digits.h"
#include "core/decimal_separator.h"
#include "core/text_conversions.h"

namespace kelmora {
namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The blanks that textToAmount skips around a number: bytes 1 to 32.
bool isAmountBlank(char c) {
  const auto byte = static_cast<unsigned char>(c);
  return byte >= 1 && byte <= ' ';
}

std::string_view digitRun(std::string_view text, std::size_t& at) {
  const std::size_t start = at;
  while (at < text.size() && isDigit(text[at])) {
    ++at;
  }
  return text.substr(start, at - start);
}

// textToAmount lets an exponent saturate here; so does this reading, which
// only has to know that such a value is far out of range.
constexpr std::int64_t kExponentLimit = 1'000'000'000;

// A number text taken apart: value = ±significant × 10^scale, significant
// without leading or trailing zeros (empty for zero).
struct DecimalNumber {
  bool negative = false;
  std::string significant;
  std::int64_t scale = 0;
};

// The grammar of textToAmount, step by step in its order, so that a text
// reads here exactly when it reads there.
std::optional<DecimalNumber> parseNumber(std::string_view text, std::string_view separator) {
  std::size_t at = 0;
  while (at < text.size() && isAmountBlank(text[at])) {
    ++at;
  }
  DecimalNumber number;
  if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
    number.negative = text[at] == '-';
    ++at;
  }
  const std::string_view wholeDigits = digitRun(text, at);
  bool hasSeparator = false;
  std::string_view fractionDigits;
  if (text.substr(at).starts_with(separator)) {
    hasSeparator = true;
    at += separator.size();
    fractionDigits = digitRun(text, at);
  }
  if (wholeDigits.empty() && fractionDigits.empty() && !hasSeparator) {
    return std::nullopt;
  }
  std::int64_t exponent = 0;
  if (at < text.size() && (text[at] == 'E' || text[at] == 'e')) {
    ++at;
    bool negativeExponent = false;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
      negativeExponent = text[at] == '-';
      ++at;
    }
    for (const char c : digitRun(text, at)) {
      exponent = exponent * 10 + (c - '0');
      if (exponent > kExponentLimit) {
        exponent = kExponentLimit;
      }
    }
    if (negativeExponent) {
      exponent = -exponent;
    }
  }
  while (at < text.size() && isAmountBlank(text[at])) {
    ++at;
  }
  if (at != text.size()) {
    return std::nullopt;
  }

  std::string digits;
  digits.reserve(wholeDigits.size() + fractionDigits.size());
  digits.append(wholeDigits);
  digits.append(fractionDigits);
  number.scale = exponent - static_cast<std::int64_t>(fractionDigits.size());
  const std::size_t first = digits.find_first_not_of('0');
  if (first == std::string::npos) {
    number.scale = 0;
    return number;  // zero, whatever its sign and exponent
  }
  const std::size_t last = digits.find_last_not_of('0');
  number.scale += static_cast<std::int64_t>(digits.size() - 1 - last);
  number.significant = digits.substr(first, last - first + 1);
  return number;
}

// The largest amount, 10^13 yuan, has its leading digit at this power of ten.
constexpr std::int64_t kLargestLeadingPower = 13;

// units / unitsPerYuan exactly, trailing zeros of the fraction dropped;
// unitsPerYuan is a power of ten.
std::string exactYuanText(std::int64_t units, std::int64_t unitsPerYuan,
                          std::string_view decimalSymbol) {
  const bool negative = units < 0;
  // The magnitude, unsigned so that the most negative value has one.
  const std::uint64_t magnitude = negative ? std::uint64_t{0} - static_cast<std::uint64_t>(units)
                                           : static_cast<std::uint64_t>(units);
  const auto perYuan = static_cast<std::uint64_t>(unitsPerYuan);
  const std::uint64_t fraction = magnitude % perYuan;
  std::string text = negative ? "-" : "";
  text += std::to_string(magnitude / perYuan);
  if (fraction != 0) {
    // The fraction's digits with their leading zeros: those of
    // perYuan + fraction after its leading 1.
    std::string decimals = std::to_string(perYuan + fraction).substr(1);
    decimals.erase(decimals.find_last_not_of('0') + 1);
    text += decimalSeparatorCharacter(decimalSymbol);
    text += decimals;
  }
  return text;
}

}  // namespace

ExactAmount readExactAmount(std::string_view text, std::string_view decimalSymbol) {
  const std::string_view separator = decimalSeparatorCharacter(decimalSymbol);
  ExactAmount result;
  const std::optional<DecimalNumber> number = parseNumber(text, separator);
  if (!number) {
    result.problem = AmountProblem::NotANumber;
    return result;
  }
  const std::string& significant = number->significant;
  if (!significant.empty()) {
    if (number->negative) {
      result.problem = AmountProblem::Negative;
      return result;
    }
    // The power of ten of the leading digit decides against 10^13, and at
    // that power only the text "1" (10^13 itself) is not above it.
    const std::int64_t leadingPower =
        number->scale + static_cast<std::int64_t>(significant.size()) - 1;
    if (leadingPower > kLargestLeadingPower ||
        (leadingPower == kLargestLeadingPower && significant != "1")) {
      result.problem = AmountProblem::TooLarge;
      return result;
    }
    if (number->scale < -2) {
      result.problem = AmountProblem::FinerThanFen;
      return result;
    }
    // At most 16 digits followed by zeros up to the fen: below 10^16.
    std::int64_t fen = 0;
    for (const char c : significant) {
      fen = fen * 10 + (c - '0');
    }
    for (std::int64_t i = 0; i < number->scale + 2; ++i) {
      fen *= 10;
    }
    result.fen = fen;
  }
  // The fee tabs' double of the same text; every text read up to here has
  // one, a value of at most 10^13 being far inside the range of a double.
  const std::optional<double> value = textToAmount(text, decimalSymbol);
  if (!value) {
    result.problem = AmountProblem::NotANumber;
    return result;
  }
  result.problem = AmountProblem::None;
  result.value = *value;
  return result;
}

std::int64_t feeFen(double fee) {
  // The digits DecimalAmountText writes, without its separator.
  const std::string digits = centsDigits(std::fabs(fee));
  std::int64_t fen = 0;
  std::from_chars(digits.data(), digits.data() + digits.size(), fen);
  return fee < 0 ? -fen : fen;
}

double yuanOfFen(std::int64_t fen) {
  // Both operands are exact and the division rounds once.
  return static_cast<double>(fen) / 100;
}

std::string yuanText(FineAmount amount, std::string_view decimalSymbol) {
  return exactYuanText(amount.units, FineAmount::kPerFen * 100, decimalSymbol);
}

std::string yuanTextOfFen(std::int64_t fen, std::string_view decimalSymbol) {
  return exactYuanText(fen, 100, decimalSymbol);
}

}  // namespace kelmora
