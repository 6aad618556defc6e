// Any bytes as a hive: reading never crashes or hangs; what reads is written
// back and reads back the same, and a DWORD set in it changes nothing else.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "store/hive_document.h"
#include "store/registry_rules.h"

namespace {

using kelmora::HiveDocument;
using kelmora::HiveValue;

using kelmora::equalIgnoringAsciiCase;

// Names are compared exactly here, case included, because a round trip must not respell them.
bool sameValue(const HiveValue& a, const HiveValue& b) {
  return a.name == b.name && a.type == b.type && a.data == b.data;
}

// Order counts for both keys and values. The value skipName in skipKey is removed from both sides
// first, so a deliberate change to it is not reported.
bool sameValues(const HiveDocument& a, const HiveDocument& b, std::string_view skipKey,
                std::string_view skipName) {
  if (a.keyPaths() != b.keyPaths()) return false;
  for (const std::string& key : a.keyPaths()) {
    auto left = a.values(key);
    auto right = b.values(key);
    if (equalIgnoringAsciiCase(key, skipKey)) {
      std::erase_if(left,
                    [&](const HiveValue& v) { return equalIgnoringAsciiCase(v.name, skipName); });
      std::erase_if(right,
                    [&](const HiveValue& v) { return equalIgnoringAsciiCase(v.name, skipName); });
    }
    // Equal sizes are needed before the loop indexes both lists together.
    if (left.size() != right.size()) return false;
    for (std::size_t i = 0; i < left.size(); ++i) {
      if (!sameValue(left[i], right[i])) return false;
    }
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  HiveDocument document;
  // Only this first parse may reject its input. The later ones read text the document wrote
  // itself, so an error there escapes and counts as a finding.
  try {
    document = HiveDocument::parse(bytes, "input");
  } catch (const kelmora::RegistryError&) {
    return 0;
  }
  const std::string written = document.serialize();
  const HiveDocument again = HiveDocument::parse(written, "written");
  // Writing must also settle at once: the reread document has to serialize to the very same bytes.
  if (!sameValues(document, again, "", "") || again.serialize() != written) std::abort();

  const auto keys = document.keyPaths();
  const std::string key =
      keys.empty() ? "HKEY_LOCAL_MACHINE\\Software\\Microsoft\\jishu" : keys.back();
  HiveDocument changed = again;
  changed.setValue(key, HiveValue{"lihun", kelmora::RegistryValueType::Dword, {0x32, 0, 0, 0}});
  const HiveDocument reread = HiveDocument::parse(changed.serialize(), "changed");
  // Set as lihun but looked up as LIHUN, so the search has to ignore case.
  const HiveValue* set = reread.findValue(key, "LIHUN");
  if (set == nullptr || set->type != kelmora::RegistryValueType::Dword || set->data.size() != 4 ||
      set->data[0] != 0x32) {
    std::abort();
  }
  // For an input without keys, setValue had to add some, so the key lists differ by design and the
  // comparison is left out.
  if (!keys.empty() && !sameValues(document, reread, key, set->name)) std::abort();
  return 0;
}
