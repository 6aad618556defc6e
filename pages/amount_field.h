// What the two fee tabs share: reading the typed amount out of the amount
// field, and rendering a fee in the mode their list selects.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "core/amount_texts.h"
#include "core/decimal_separator.h"
#include "core/text_conversions.h"
#include "pages/desktop.h"
#include "pages/view.h"

namespace kelmora {

// Texts of this many bytes in code page 936, or more, are refused.
inline constexpr std::size_t kRefusedAmountLength = 10;

// The amount the field holds, or nothing after the tab's own answer:
// - an empty text moves the focus to the field (a text of blanks is not empty);
// - a text of 10 bytes or more in code page 936 shows tooLargeMessage;
// - a text that is no number becomes "0", which evaluates once more, nested:
//   that evaluation finds "0" and stops without a further change;
// - a number not greater than 0 becomes "0" and the focus moves to the field.
template <typename Control>
std::optional<double> readAmountField(View<Control>& view, Control field, Desktop& desktop,
                                      std::string_view tooLargeMessage) {
  const std::string text = view.text(field);
  if (text.empty()) {
    view.setFocus(field);
    return std::nullopt;
  }
  if (codePageLength(text) >= kRefusedAmountLength) {
    desktop.showMessage(tooLargeMessage);
    return std::nullopt;
  }
  const std::optional<double> amount = textToAmount(text, desktop.decimalSymbol());
  if (!amount) {
    view.setText(field, "0");
    return std::nullopt;
  }
  if (!(*amount > 0)) {
    view.setText(field, "0");
    view.setFocus(field);
    return std::nullopt;
  }
  return amount;
}

// The items of the rendering list.
enum RenderingMode { kDecimalRendering = 0, kChineseRendering = 1 };

// A fee as the rendering list shows it: index 0 ("小写金额") the decimal
// rendering, any other index ("大写金额") the Chinese one.
inline std::string renderedFee(double fee, int renderingIndex, std::string_view decimalSymbol) {
  return renderingIndex == kDecimalRendering ? DecimalAmountText(fee, decimalSymbol)
                                             : ChineseAmountText(fee);
}

}  // namespace kelmora
