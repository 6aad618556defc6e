// The two renderings of an amount of money as text ("0.00" and Chinese
// numerals with 元, 角 and 分). Texts are UTF-8. None of them fails: bad input
// comes back as a message text.
#pragma once

#include <string>
#include <string_view>

namespace kelmora {

// The "小写金额" rendering, e.g. 1234.50; decimalSeparator is the decimal
// symbol of the user's regional settings (one character, UTF-8).
std::string DecimalAmountText(double amount, std::string_view decimalSeparator = ".");
// The "大写金额" rendering, e.g. 一千二百三十四元五角.
std::string ChineseAmountText(double amount);
// A text of decimal digits (spaces keep their place) in Chinese numerals with
// place units, or "数值过大!" / "输入含非数字字符!".
std::string ChineseIntegerText(std::string_view digits);
// The general rendering with at most 15 significant digits.
std::string GeneralNumberText(double value, std::string_view decimalSeparator = ".");

}  // namespace kelmora
