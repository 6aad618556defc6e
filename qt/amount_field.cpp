#include "qt/amount_field.h"

#include <cstddef>
#include <string>

#include <QLineEdit>

#include "core/amount_texts.h"
#include "core/text_conversions.h"
#include "qt/message_boxes.h"

namespace kelmora {

namespace {

// Texts of this many bytes in code page 936, or more, are refused.
constexpr std::size_t kRefusedLength = 10;
constexpr int kDecimalRendering = 0;

}  // namespace

std::optional<double> ReadAmountField(QLineEdit& field, MessageBoxes& boxes,
                                      const QString& tooLargeMessage,
                                      std::string_view decimalSeparator) {
  const QString text = field.text();
  if (text.isEmpty()) {
    field.setFocus();
    return std::nullopt;
  }
  const std::string utf8 = text.toStdString();
  if (codePageLength(utf8) >= kRefusedLength) {
    boxes.ShowMessage(tooLargeMessage);
    return std::nullopt;
  }
  const std::optional<double> converted = textToAmount(utf8, decimalSeparator);
  if (!converted) {
    // Setting a different text evaluates once more, nested; that evaluation
    // finds "0" and stops without a further change.
    field.setText(QStringLiteral("0"));
    return std::nullopt;
  }
  if (!(*converted > 0)) {
    field.setText(QStringLiteral("0"));
    field.setFocus();
    return std::nullopt;
  }
  return converted;
}

QString RenderedFee(double fee, int modeIndex, std::string_view decimalSeparator) {
  return QString::fromStdString(modeIndex == kDecimalRendering
                                    ? DecimalAmountText(fee, decimalSeparator)
                                    : ChineseAmountText(fee));
}

}  // namespace kelmora
