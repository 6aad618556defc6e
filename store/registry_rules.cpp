#include "store/registry_rules.h"

#include <algorithm>

namespace kelmora {

namespace {

char asciiLower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

bool equalIgnoringAsciiCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return asciiLower(x) == asciiLower(y);
         });
}

std::optional<std::string> keyPathBelowRoot(std::string_view path) {
  if (!path.empty() && path.front() == '\\') path.remove_prefix(1);
  if (path.empty()) return std::string();
  if (path.back() == '\\' || path.find("\\\\") != std::string_view::npos ||
      path.find('\0') != std::string_view::npos) {
    return std::nullopt;
  }
  return std::string(path);
}

std::int32_t littleEndianInteger(std::span<const std::uint8_t> bytes) {
  std::uint32_t bits = 0;
  for (std::size_t i = 0; i < bytes.size() && i < 4; ++i) {
    bits |= std::uint32_t{bytes[i]} << (8 * i);
  }
  return static_cast<std::int32_t>(bits);
}

std::array<std::uint8_t, 4> dwordBytes(std::int32_t value) {
  const auto bits = static_cast<std::uint32_t>(value);
  return {static_cast<std::uint8_t>(bits), static_cast<std::uint8_t>(bits >> 8),
          static_cast<std::uint8_t>(bits >> 16), static_cast<std::uint8_t>(bits >> 24)};
}

std::optional<KeyPlace> readPlace(KeyPlaces& places) {
  if (places.hasKey(KeyPlace::UserCopy)) return KeyPlace::UserCopy;
  if (places.hasKey(KeyPlace::Machine)) return KeyPlace::Machine;
  return std::nullopt;
}

std::optional<KeyPlace> writePlace(KeyPlaces& places) {
  if (places.hasKey(KeyPlace::UserCopy)) {
    if (places.mayWrite(KeyPlace::UserCopy)) return KeyPlace::UserCopy;
    return std::nullopt;
  }
  if (places.mayWrite(KeyPlace::Machine)) return KeyPlace::Machine;
  if (places.mayWrite(KeyPlace::UserCopy)) return KeyPlace::UserCopy;
  return std::nullopt;
}

std::optional<KeyPlace> openPlace(KeyPlaces& places, bool create) {
  if (!readPlace(places) && !create) return std::nullopt;
  return writePlace(places);
}

bool writeStartsCopy(KeyPlaces& places, KeyPlace target) {
  return target == KeyPlace::UserCopy && !places.hasKey(KeyPlace::UserCopy);
}

}  // namespace kelmora
