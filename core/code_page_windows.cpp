// Code page 936 through the Windows API.
#include <windows.h>

#include <cstddef>
#include <string_view>

#include "core/code_page.h"

namespace kelmora {

std::size_t codePage936Bytes(char32_t code, std::string_view) {
  wchar_t wide[2];
  int units = 1;
  if (code >= 0x10000) {
    wide[0] = static_cast<wchar_t>(0xD800 + ((code - 0x10000) >> 10));
    wide[1] = static_cast<wchar_t>(0xDC00 + ((code - 0x10000) & 0x3FF));
    units = 2;
  } else {
    wide[0] = static_cast<wchar_t>(code);
  }
  char output[16];
  BOOL usedDefault = FALSE;
  const int bytes = ::WideCharToMultiByte(936, WC_NO_BEST_FIT_CHARS, wide, units, output,
                                          sizeof output, nullptr, &usedDefault);
  if (bytes <= 0 || usedDefault) return 0;
  return static_cast<std::size_t>(bytes);
}

}  // namespace kelmora
