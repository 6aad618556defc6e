#include "core/decimal_separator.h"

#include "core/utf8.h"

namespace kelmora {

std::string_view decimalSeparatorCharacter(std::string_view decimalSymbol) {
  if (decimalSymbol.empty()) return ".";
  const std::size_t length = decodeUtf8(decimalSymbol, 0).length;
  // A symbol that is not well-formed UTF-8 gives its first byte.
  return decimalSymbol.substr(0, length == 0 ? 1 : length);
}

}  // namespace kelmora
