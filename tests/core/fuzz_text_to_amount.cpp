// Any bytes as an amount text: no crash; an accepted value reads back from
// its shortest text, blanks around a text change nothing, and both renderings
// of the value are non-empty.
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/amount_texts.h"
#include "core/bit_cast.h"
#include "core/text_conversions.h"

namespace {

void check(bool condition) {
  if (!condition) {
    std::abort();
  }
}

bool sameDouble(double a, double b) {
  return kelmora::bitCast<std::uint64_t>(a) == kelmora::bitCast<std::uint64_t>(b);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  for (const std::string_view separator : {".", ",", "·"}) {
    const auto value = kelmora::textToAmount(text, separator);
    const auto padded = kelmora::textToAmount(" " + std::string(text) + "\t", separator);
    check(value.has_value() == padded.has_value());
    if (!value) {
      continue;
    }
    check(std::isfinite(*value));
    check(sameDouble(*value, *padded));

    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, *value);
    check(result.ec == std::errc());
    std::string shortest(buffer, result.ptr);
    if (const auto dot = shortest.find('.'); dot != std::string::npos) {
      shortest.replace(dot, 1, separator);
    }
    const auto again = kelmora::textToAmount(shortest, separator);
    check(again.has_value() && sameDouble(*again, *value));

    check(!kelmora::DecimalAmountText(*value, separator).empty());
    check(!kelmora::ChineseAmountText(*value).empty());
  }
  return 0;
}
