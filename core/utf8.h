// The program's one UTF-8 codec. Texts are UTF-8 throughout; the code page
// length of an amount text, the decimal separator and the registry hive's
// UTF-16 form are all read and written through it.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace kelmora {

struct Utf8Character {
  char32_t code = 0;
  // Its bytes in the text; 0 where the bytes are not a well-formed character.
  std::size_t length = 0;
};

// The character whose bytes start at text[at], at < text.size(): well formed
// means the shortest form, no surrogate and at most U+10FFFF.
Utf8Character decodeUtf8(std::string_view text, std::size_t at);

// Appends the UTF-8 bytes of a code point (at most U+10FFFF).
void appendUtf8(std::string& text, char32_t code);

}  // namespace kelmora
