// The length of a text in code page 936, through the C library's converter.
#include "core/text_conversions.h"

#include <iconv.h>
#include <cerrno>
#include <cstdint>
#include <string_view>

namespace kelmora {
namespace {

// One conversion descriptor per thread: iconv keeps state in it, so it is
// never shared between threads. It is closed when the thread ends.
class CodePageConverter {
 public:
  CodePageConverter() {
    descriptor_ = iconv_open("CP936", "UTF-8");
    if (descriptor_ == kInvalid) {
      descriptor_ = iconv_open("GBK", "UTF-8");
    }
  }
  ~CodePageConverter() {
    if (descriptor_ != kInvalid) {
      iconv_close(descriptor_);
    }
  }
  CodePageConverter(const CodePageConverter&) = delete;
  CodePageConverter& operator=(const CodePageConverter&) = delete;

  // The bytes one character (its UTF-8 bytes) takes in the code page, or 0
  // when the code page cannot hold it or no converter is available.
  std::size_t length(std::string_view character) {
    if (descriptor_ == kInvalid) {
      return 0;
    }
    iconv(descriptor_, nullptr, nullptr, nullptr, nullptr);  // initial state
    char output[16];
    char* in = const_cast<char*>(character.data());
    std::size_t inLeft = character.size();
    char* out = output;
    std::size_t outLeft = sizeof output;
    const std::size_t converted = iconv(descriptor_, &in, &inLeft, &out, &outLeft);
    if (converted == static_cast<std::size_t>(-1) || inLeft != 0) {
      return 0;
    }
    return sizeof output - outLeft;
  }

  bool available() const { return descriptor_ != kInvalid; }

 private:
  static inline const iconv_t kInvalid = reinterpret_cast<iconv_t>(-1);
  iconv_t descriptor_;
};

// The length of a well-formed UTF-8 sequence starting at text[at] (shortest
// form, no surrogates, at most U+10FFFF), or 0 when the bytes there are not one.
std::size_t utf8SequenceLength(std::string_view text, std::size_t at) {
  const auto lead = static_cast<unsigned char>(text[at]);
  std::size_t length = 0;
  std::uint32_t lowest = 0;
  std::uint32_t code = 0;
  if (lead < 0x80) {
    return 1;
  } else if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    lowest = 0x80;
    code = lead & 0x1Fu;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    lowest = 0x800;
    code = lead & 0x0Fu;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    lowest = 0x10000;
    code = lead & 0x07u;
  } else {
    return 0;
  }
  if (text.size() - at < length) {
    return 0;
  }
  for (std::size_t i = 1; i < length; ++i) {
    const auto next = static_cast<unsigned char>(text[at + i]);
    if ((next & 0xC0u) != 0x80u) {
      return 0;
    }
    code = (code << 6) | (next & 0x3Fu);
  }
  if (code < lowest || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
    return 0;
  }
  return length;
}

}  // namespace

// ASCII takes one byte; a character the code page holds takes its bytes
// there (two); a character it cannot hold and every byte that is not part of
// a well-formed UTF-8 character take one, as each would become "?".
std::size_t codePageLength(std::string_view utf8) {
  thread_local CodePageConverter converter;
  std::size_t total = 0;
  std::size_t at = 0;
  while (at < utf8.size()) {
    const std::size_t length = utf8SequenceLength(utf8, at);
    if (length <= 1) {
      total += 1;
      at += 1;
      continue;
    }
    std::size_t bytes = converter.length(utf8.substr(at, length));
    if (!converter.available()) {
      bytes = 2;  // without a converter a non-ASCII character is taken to be Chinese
    }
    total += bytes == 0 ? 1 : bytes;
    at += length;
  }
  return total;
}

}  // namespace kelmora
