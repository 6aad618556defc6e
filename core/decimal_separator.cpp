#include "core/decimal_separator.h"

namespace kelmora {

std::string_view decimalSeparatorCharacter(std::string_view decimalSymbol) {
  if (decimalSymbol.empty()) {
    return ".";
  }
  const auto lead = static_cast<unsigned char>(decimalSymbol[0]);
  std::size_t length = 1;
  if (lead >= 0xF0) {
    length = 4;
  } else if (lead >= 0xE0) {
    length = 3;
  } else if (lead >= 0xC0) {
    length = 2;
  }
  // substr clamps a truncated character to what is there.
  return decimalSymbol.substr(0, length);
}

}  // namespace kelmora
