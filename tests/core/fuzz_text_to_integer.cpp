// Any bytes as an integer text: no crash; the decimal and hexadecimal texts
// of an integer read back to it, and an accepted text re-renders and re-reads
// to the same value.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "core/text_conversions.h"

namespace {

void check(bool condition) {
  if (!condition) {
    std::abort();
  }
}

std::string hexText(std::uint32_t pattern) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "$%X", static_cast<unsigned>(pattern));
  return buffer;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::uint32_t pattern = 0;
  std::memcpy(&pattern, data, size < sizeof pattern ? size : sizeof pattern);
  const auto n = static_cast<std::int32_t>(pattern);
  check(kelmora::textToInteger(kelmora::integerText(n)) == n);
  check(kelmora::textToInteger(hexText(pattern)) == n);
  check(kelmora::textToInteger("  " + kelmora::integerText(n)) == n);
  check(!kelmora::textToInteger(kelmora::integerText(n) + " ").has_value());

  const std::string_view text(reinterpret_cast<const char*>(data), size);
  if (const auto value = kelmora::textToInteger(text)) {
    check(kelmora::textToInteger(kelmora::integerText(*value)) == *value);
  }
  return 0;
}
