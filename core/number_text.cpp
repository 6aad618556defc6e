#include "core/number_text.h"

#include <cstddef>

namespace kelmora {
namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Blanks around an amount text: the space and the ASCII control characters
// (bytes 1 to 32), as the number conversion of the Windows program skipped
// them. A NUL byte is not a blank: it ended the text there, so a text holding
// one does not read as a number.
bool isAmountBlank(char c) {
  const auto byte = static_cast<unsigned char>(c);
  return byte >= 1 && byte <= ' ';
}

// Reads a run of digits from text at position `at`.
std::string_view digitRun(std::string_view text, std::size_t& at) {
  const std::size_t start = at;
  while (at < text.size() && isDigit(text[at])) {
    ++at;
  }
  return text.substr(start, at - start);
}

void skipBlanks(std::string_view text, std::size_t& at) {
  while (at < text.size() && isAmountBlank(text[at])) {
    ++at;
  }
}

}  // namespace

std::optional<DecimalNumber> readDecimalNumber(std::string_view text, std::string_view separator) {
  std::size_t at = 0;
  skipBlanks(text, at);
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
  // At least one digit or the separator: "." alone reads as 0.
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
    // No digits count as the exponent 0: "1e" is 1.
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
  skipBlanks(text, at);
  if (at != text.size()) {
    return std::nullopt;
  }

  std::string digits;
  digits.reserve(wholeDigits.size() + fractionDigits.size());
  digits.append(wholeDigits);
  digits.append(fractionDigits);
  const std::size_t first = digits.find_first_not_of('0');
  if (first == std::string::npos) {
    return number;  // zero, whatever its exponent
  }
  const std::size_t last = digits.find_last_not_of('0');
  number.scale = exponent - static_cast<std::int64_t>(fractionDigits.size()) +
                 static_cast<std::int64_t>(digits.size() - 1 - last);
  number.significant = digits.substr(first, last - first + 1);
  return number;
}

}  // namespace kelmora
