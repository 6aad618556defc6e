// Any bytes as a digit text, and any eight bytes as an amount: the texts are
// never empty and always valid UTF-8.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "core/amount_texts.h"
#include "core/bit_cast.h"

namespace {

void check(bool condition) {
  if (!condition) {
    std::abort();
  }
}

bool isValidUtf8(std::string_view text) {
  std::size_t at = 0;
  while (at < text.size()) {
    const auto lead = static_cast<unsigned char>(text[at]);
    std::size_t length = 1;
    if (lead >= 0xF0 && lead <= 0xF4) {
      length = 4;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      length = 3;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
      length = 2;
    } else if (lead >= 0x80) {
      return false;
    }
    if (text.size() - at < length) {
      return false;
    }
    for (std::size_t i = 1; i < length; ++i) {
      if ((static_cast<unsigned char>(text[at + i]) & 0xC0) != 0x80) {
        return false;
      }
    }
    at += length;
  }
  return true;
}

void checkText(const std::string& text) {
  check(!text.empty());
  check(isValidUtf8(text));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view digits(reinterpret_cast<const char*>(data), size);
  checkText(kelmora::ChineseIntegerText(digits));

  std::uint64_t bits = 0;
  std::memcpy(&bits, data, size < sizeof bits ? size : sizeof bits);
  const double amount = kelmora::bitCast<double>(bits);
  checkText(kelmora::ChineseAmountText(amount));
  checkText(kelmora::DecimalAmountText(amount));
  checkText(kelmora::DecimalAmountText(amount, "，"));
  checkText(kelmora::GeneralNumberText(amount));
  return 0;
}
