// What the two fee tabs share: reading the typed amount out of the amount
// field, and rendering a fee in the mode their list selects.
#pragma once

#include <optional>
#include <string_view>

#include <QString>

class QLineEdit;

namespace kelmora {

class MessageBoxes;

// The amount the field holds, or nothing after the tab's own answer:
// - an empty text moves the focus to the field;
// - a text of 10 bytes or more in code page 936 shows tooLargeMessage;
// - a text that is no number becomes "0" (which evaluates once more, nested);
// - a number not greater than 0 becomes "0" and the focus moves to the field.
std::optional<double> ReadAmountField(QLineEdit& field, MessageBoxes& boxes,
                                      const QString& tooLargeMessage,
                                      std::string_view decimalSeparator);

// A fee as the mode list shows it: index 0 ("小写金额") the decimal
// rendering, any other index ("大写金额") the Chinese one.
QString RenderedFee(double fee, int modeIndex, std::string_view decimalSeparator);

}  // namespace kelmora
