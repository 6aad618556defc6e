#include "core/exact_amount.h"

#include <charconv>
#include <cmath>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "core/decimal_digits.h"
#include "core/decimal_separator.h"
#include "core/number_text.h"
#include "core/text_conversions.h"

namespace kelmora {
namespace {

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
  const std::optional<DecimalNumber> number = readDecimalNumber(text, separator);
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

std::string judgmentYuanText(std::int64_t fen, std::string_view decimalSymbol) {
  std::string text = exactYuanText(fen, 100, decimalSymbol);
  // One decimal ("12.5") gets its second digit.
  if (fen % 10 == 0 && fen % 100 != 0) text += '0';
  return text;
}

}  // namespace kelmora
