// The grammar of an amount text, shared by the fee tabs' reading of a double
// (textToAmount) and the exact reading in fen (readExactAmount), so that a
// text reads in one exactly when it reads in the other: blanks (bytes 1 to
// 32) around it, an optional sign, digits with an optional decimal separator
// ("." alone is 0), an optional exponent ("1e" is 1).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kelmora {

// A number text taken apart: value = ±significant × 10^scale, significant
// without leading or trailing zeros (empty for zero, whose scale is 0; the
// sign is kept: "-0" is negative).
struct DecimalNumber {
  bool negative = false;
  std::string significant;
  std::int64_t scale = 0;
};

// The power of ten above which an exponent saturates; far outside the range
// of a double whatever the number of digits before it.
inline constexpr std::int64_t kExponentLimit = 1'000'000'000;

// Nothing when the text is not a number of the grammar. `separator` is the
// decimal separator character itself (decimal_separator.h).
std::optional<DecimalNumber> readDecimalNumber(std::string_view text, std::string_view separator);

}  // namespace kelmora
