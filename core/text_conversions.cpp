#include "core/text_conversions.h"

#include <charconv>
#include <cstdint>
#include <string>
#include <string_view>
#include <system_error>

#include "core/decimal_separator.h"
#include "core/double_conversions.h"
#include "core/number_text.h"

namespace kelmora {
namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::optional<double> textToAmount(std::string_view text, std::string_view decimalSeparator) {
  const std::optional<DecimalNumber> number =
      readDecimalNumber(text, decimalSeparatorCharacter(decimalSeparator));
  if (!number) {
    return std::nullopt;
  }
  const bool negative = number->negative;
  if (number->significant.empty()) {
    return negative ? -0.0 : 0.0;
  }
  // value = significant × 10^scale
  const std::string_view significant = number->significant;
  const std::int64_t scale = number->scale;
  const std::int64_t leadingPower = scale + static_cast<std::int64_t>(significant.size()) - 1;
  if (leadingPower > 400) {
    return std::nullopt;  // beyond the largest double
  }
  if (leadingPower < -400) {
    return negative ? -0.0 : 0.0;  // below the smallest subnormal double
  }

  // A correctly rounding conversion of the normalised text.
  std::string normalised(significant);
  normalised += 'e';
  normalised += std::to_string(scale);
  double value = 0;
  const auto [end, error] =
      readDouble(normalised.data(), normalised.data() + normalised.size(), value);
  if (error == std::errc::result_out_of_range) {
    if (leadingPower > 0) {
      return std::nullopt;
    }
    value = 0;  // an underflow rounds to zero
  } else if (error != std::errc() || end != normalised.data() + normalised.size()) {
    return std::nullopt;
  }
  return negative ? -value : value;
}

std::optional<std::int32_t> textToInteger(std::string_view text) {
  std::size_t at = 0;
  // Only spaces are skipped, and only before the number.
  while (at < text.size() && text[at] == ' ') {
    ++at;
  }
  bool negative = false;
  if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
    negative = text[at] == '-';
    ++at;
  }
  const std::string_view rest = text.substr(at);
  std::uint32_t magnitude = 0;
  if (rest.starts_with('$') || rest.starts_with('x') || rest.starts_with('X') ||
      rest.starts_with("0x") || rest.starts_with("0X")) {
    at += rest.starts_with('0') ? 2 : 1;
    // A 32-bit two's-complement pattern: at most eight significant hex
    // digits, leading zeros allowed.
    const std::string_view hex = text.substr(at);
    if (hex.empty()) {
      return std::nullopt;
    }
    std::uint64_t value = 0;
    for (const char c : hex) {
      int digit = 0;
      if (isDigit(c)) {
        digit = c - '0';
      } else if (c >= 'a' && c <= 'f') {
        digit = c - 'a' + 10;
      } else if (c >= 'A' && c <= 'F') {
        digit = c - 'A' + 10;
      } else {
        return std::nullopt;
      }
      value = value * 16 + static_cast<std::uint64_t>(digit);
      if (value > 0xFFFFFFFFu) {
        return std::nullopt;
      }
    }
    magnitude = static_cast<std::uint32_t>(value);
  } else {
    if (rest.empty()) {
      return std::nullopt;
    }
    const std::uint64_t limit = negative ? 2147483648u : 2147483647u;
    std::uint64_t value = 0;
    for (const char c : rest) {
      if (!isDigit(c)) {
        return std::nullopt;
      }
      value = value * 10 + static_cast<std::uint64_t>(c - '0');
      if (value > limit) {
        return std::nullopt;
      }
    }
    magnitude = static_cast<std::uint32_t>(value);
  }
  // Negation and the reading as a signed number wrap around 2^32:
  // "$FFFFFFFF" is -1 and "-$1" is -1.
  const std::uint32_t pattern = negative ? 0u - magnitude : magnitude;
  return static_cast<std::int32_t>(pattern);
}

std::string integerText(std::int32_t value) {
  char buffer[16];
  const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
  (void)error;  // 16 characters hold every 32-bit integer
  return std::string(buffer, end);
}

}  // namespace kelmora
