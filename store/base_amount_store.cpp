#include "store/base_amount_store.h"

#include <string>

#include "store/registry_session.h"

namespace kelmora {

namespace {

constexpr std::string_view kDivorceValue = "lihun";
constexpr std::string_view kPersonalityValue = "renge";
constexpr std::int32_t kFirstRunDivorce = 50;
constexpr std::int32_t kFirstRunPersonality = 100;
// The first-run caption reads 人格侵权 where the normal one reads 人格权.
constexpr std::string_view kFirstRunCaption = "离婚50元 人格侵权100元";

}  // namespace

std::string EnsureBaseAmounts(Registry& registry) {
  RegistrySession session(registry);
  if (!session.openKey(kBaseAmountKeyPath, false)) {
    // First run, or the key may not be opened for writing.
    session.createKey(kBaseAmountKeyPath);
    session.openKey(kBaseAmountKeyPath, true);
    session.writeInteger(kDivorceValue, kFirstRunDivorce);
    session.writeInteger(kPersonalityValue, kFirstRunPersonality);
    return std::string(kFirstRunCaption);
  }
  const std::int32_t divorce = session.readInteger(kDivorceValue);
  const std::int32_t personality = session.readInteger(kPersonalityValue);
  return BaseButtonCaption(std::to_string(divorce), std::to_string(personality));
}

BaseAmounts ReadBaseAmounts(Registry& registry) {
  RegistrySession session(registry);
  session.openKey(kBaseAmountKeyPath, true);
  BaseAmounts amounts;
  amounts.Divorce = session.readInteger(kDivorceValue);
  amounts.Personality = session.readInteger(kPersonalityValue);
  return amounts;
}

void WriteBaseAmounts(Registry& registry, const BaseAmounts& amounts) {
  RegistrySession session(registry);
  session.openKey(kBaseAmountKeyPath, true);
  session.writeInteger(kDivorceValue, amounts.Divorce);
  session.writeInteger(kPersonalityValue, amounts.Personality);
}

std::string BaseButtonCaption(std::string_view divorceText, std::string_view personalityText) {
  std::string caption = "离婚";
  caption.append(divorceText);
  caption += "元 人格权";
  caption.append(personalityText);
  caption += "元";
  return caption;
}

}  // namespace kelmora
