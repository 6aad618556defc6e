// The divorce and personality-rights base amounts, kept machine-wide in the
// registry under HKEY_LOCAL_MACHINE\Software\Microsoft\jishu as the REG_DWORD
// values lihun and renge. Every operation opens and closes the key itself and
// reports a registry failure as a RegistryError.
#pragma once

#include <cstdint>
#include <string_view>

namespace kelmora {

class Registry;

struct BaseAmounts {
  std::int32_t Divorce = 0;
  std::int32_t Personality = 0;
  friend bool operator==(const BaseAmounts&, const BaseAmounts&) = default;
};

// What the first activation finds: the amounts, and whether the key has just
// been created with the first-run amounts (which are then not read back).
struct EnsuredBaseAmounts {
  BaseAmounts amounts;
  bool created = false;
  friend bool operator==(const EnsuredBaseAmounts&, const EnsuredBaseAmounts&) = default;
};

// The key path as the store passes it; the leading backslash makes it a path
// from the root key.
inline constexpr std::string_view kBaseAmountKeyPath = "\\Software\\Microsoft\\jishu";

// Creates the key with 50 and 100 on the first run (or where the key may not
// be opened for writing), otherwise reads it.
EnsuredBaseAmounts EnsureBaseAmounts(Registry& registry);
BaseAmounts ReadBaseAmounts(Registry& registry);
void WriteBaseAmounts(Registry& registry, const BaseAmounts& amounts);

}  // namespace kelmora
