#include "qt/locale_decimal_separator.h"

#include <QLocale>

#include "core/decimal_separator.h"

namespace kelmora {

std::string LocaleDecimalSeparator() {
  const std::string symbol = QLocale().decimalPoint().toStdString();
  return std::string(decimalSeparatorCharacter(symbol));
}

}  // namespace kelmora
