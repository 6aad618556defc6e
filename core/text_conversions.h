// Conversions between texts and numbers shared by the pages and the dialog.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kelmora {

// The decimal number conversion of an amount text: optional blanks, sign,
// digits with at most one decimal separator, optional exponent, optional
// blanks; nothing else. Empty when the text does not read so or its value is
// outside the range of a double.
std::optional<double> textToAmount(std::string_view text, std::string_view decimalSeparator = ".");
// The integer conversion: leading blanks, optional sign, decimal digits in the
// signed 32-bit range or a hexadecimal number ("$", "x", "X", "0x", "0X") read
// as a 32-bit two's-complement pattern; nothing may follow.
std::optional<std::int32_t> textToInteger(std::string_view text);
// The plain decimal text of an integer: "-" for a negative number, then digits.
std::string integerText(std::int32_t value);
// The number of bytes a UTF-8 text takes in code page 936 (GBK).
std::size_t codePageLength(std::string_view utf8);

}  // namespace kelmora
