#include "win32/text.h"

#include "core/utf8.h"

namespace kelmora::win32 {

std::wstring toWide(std::string_view utf8) {
  std::wstring wide;
  wide.reserve(utf8.size());
  for (std::size_t at = 0; at < utf8.size();) {
    Utf8Character character = decodeUtf8(utf8, at);
    if (character.length == 0) character = {0xFFFD, 1};  // a byte that starts no character
    if (character.code >= 0x10000) {
      wide += static_cast<wchar_t>(0xD800 + ((character.code - 0x10000) >> 10));
      wide += static_cast<wchar_t>(0xDC00 + ((character.code - 0x10000) & 0x3FF));
    } else {
      wide += static_cast<wchar_t>(character.code);
    }
    at += character.length;
  }
  return wide;
}

std::string toUtf8(std::wstring_view wide) {
  std::string utf8;
  utf8.reserve(wide.size() * 3);
  for (std::size_t i = 0; i < wide.size(); ++i) {
    char32_t code = static_cast<char16_t>(wide[i]);
    if (code >= 0xD800 && code <= 0xDBFF && i + 1 < wide.size()) {
      const char32_t low = static_cast<char16_t>(wide[i + 1]);
      if (low >= 0xDC00 && low <= 0xDFFF) {
        code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
        ++i;
      }
    }
    if (code >= 0xD800 && code <= 0xDFFF) code = 0xFFFD;  // a lone surrogate
    appendUtf8(utf8, code);
  }
  return utf8;
}

}  // namespace kelmora::win32
