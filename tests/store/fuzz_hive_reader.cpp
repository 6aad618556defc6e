// Any bytes as a hive: reading never crashes or hangs; what reads is written
// back and reads back the same, and a DWORD set in it changes nothing else.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "store/hive_document.h"

namespace {

using kelmora::HiveDocument;
using kelmora::HiveValue;

bool SameName(std::string_view a, std::string_view b) {
  auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

bool Same(const HiveValue& a, const HiveValue& b) {
  return a.Name == b.Name && a.Type == b.Type && a.Data == b.Data;
}

bool SameValues(const HiveDocument& a, const HiveDocument& b, std::string_view skipKey,
                std::string_view skipName) {
  if (a.KeyPaths() != b.KeyPaths()) return false;
  for (const std::string& key : a.KeyPaths()) {
    auto left = a.Values(key);
    auto right = b.Values(key);
    if (SameName(key, skipKey)) {
      std::erase_if(left, [&](const HiveValue& v) { return SameName(v.Name, skipName); });
      std::erase_if(right, [&](const HiveValue& v) { return SameName(v.Name, skipName); });
    }
    if (left.size() != right.size()) return false;
    for (std::size_t i = 0; i < left.size(); ++i) {
      if (!Same(left[i], right[i])) return false;
    }
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  HiveDocument document;
  try {
    document = HiveDocument::Parse(bytes, "input");
  } catch (const kelmora::RegistryError&) {
    return 0;
  }
  const std::string written = document.Serialize();
  const HiveDocument again = HiveDocument::Parse(written, "written");
  if (!SameValues(document, again, "", "") || again.Serialize() != written) std::abort();

  const auto keys = document.KeyPaths();
  const std::string key =
      keys.empty() ? "HKEY_LOCAL_MACHINE\\Software\\Microsoft\\jishu" : keys.back();
  HiveDocument changed = again;
  changed.SetValue(key, HiveValue{"lihun", kelmora::RegistryValueType::Dword, {0x32, 0, 0, 0}});
  const HiveDocument reread = HiveDocument::Parse(changed.Serialize(), "changed");
  const HiveValue* set = reread.FindValue(key, "LIHUN");
  if (set == nullptr || set->Type != kelmora::RegistryValueType::Dword || set->Data.size() != 4 ||
      set->Data[0] != 0x32) {
    std::abort();
  }
  if (!keys.empty() && !SameValues(document, reread, key, set->Name)) std::abort();
  return 0;
}
