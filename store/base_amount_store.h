// The divorce and personality-rights base amounts, kept machine-wide in the
// registry under HKEY_LOCAL_MACHINE\Software\Microsoft\jishu as the REG_DWORD
// values lihun and renge. Every operation opens and closes the key itself and
// reports a registry failure as a RegistryError.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace kelmora {

class Registry;

struct BaseAmounts {
  std::int32_t Divorce = 0;
  std::int32_t Personality = 0;
};

// The key path as the store passes it; the leading backslash makes it a path
// from the root key.
inline constexpr std::string_view kBaseAmountKeyPath = "\\Software\\Microsoft\\jishu";

// Creates the key with 50 and 100 on the first run, otherwise reads it; returns
// the caption of the base button.
std::string EnsureBaseAmounts(Registry& registry);
BaseAmounts ReadBaseAmounts(Registry& registry);
void WriteBaseAmounts(Registry& registry, const BaseAmounts& amounts);
// "离婚" + divorceText + "元 人格权" + personalityText + "元", texts as given.
std::string BaseButtonCaption(std::string_view divorceText, std::string_view personalityText);

}  // namespace kelmora
