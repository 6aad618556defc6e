#include "pages/locale_decimal_separator.h"

#include <QLocale>

namespace kelmora {

std::string LocaleDecimalSeparator() {
  const QString symbol = QLocale().decimalPoint();
  if (symbol.isEmpty()) return ".";
  // A character outside the Basic Multilingual Plane is two UTF-16 units.
  const qsizetype length = symbol.front().isHighSurrogate() && symbol.size() > 1 ? 2 : 1;
  return symbol.first(length).toStdString();
}

}  // namespace kelmora
