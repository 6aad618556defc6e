#include <cstddef>
#include <string_view>

#include "core/code_page.h"
#include "core/text_conversions.h"
#include "core/utf8.h"

namespace kelmora {

// ASCII takes one byte; a character the code page holds takes its bytes
// there (two); a character it cannot hold and every byte that is not part of
// a well-formed UTF-8 character take one, as each would become "?".
std::size_t codePageLength(std::string_view utf8) {
  std::size_t total = 0;
  for (std::size_t at = 0; at < utf8.size();) {
    const Utf8Character character = decodeUtf8(utf8, at);
    if (character.length <= 1) {
      total += 1;
      at += 1;
      continue;
    }
    const std::size_t bytes = codePage936Bytes(character.code, utf8.substr(at, character.length));
    total += bytes == 0 ? 1 : bytes;
    at += character.length;
  }
  return total;
}

}  // namespace kelmora
