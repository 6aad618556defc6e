// Any bytes as a UTF-8 text: the length in code page 936 lies between the
// number of characters (lead bytes) and twice the number of bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "core/text_conversions.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::size_t leadBytes = 0;
  for (std::size_t i = 0; i < size; ++i) {
    if ((data[i] & 0xC0) != 0x80) {
      ++leadBytes;
    }
  }
  const std::size_t length = kelmora::codePageLength(text);
  if (length > 2 * size || length < leadBytes) {
    std::abort();
  }
  return 0;
}
