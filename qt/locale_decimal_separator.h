// The decimal separator of the user's locale, as the amount conversion and the
// "0.00" rendering take it: its first character, "." when the locale has none.
#pragma once

#include <string>

namespace kelmora {

std::string LocaleDecimalSeparator();

}  // namespace kelmora
