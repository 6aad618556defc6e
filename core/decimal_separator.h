// The decimal separator as the texts use it: the first character of the
// decimal symbol of the user's regional settings.
#pragma once

#include <string_view>

namespace kelmora {

// The first UTF-8 character of decimalSymbol, or "." when it is empty.
std::string_view decimalSeparatorCharacter(std::string_view decimalSymbol);

}  // namespace kelmora
