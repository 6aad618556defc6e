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
  if (!session.OpenKey(kBaseAmountKeyPath, false)) {
    // First run, or the key may not be opened for writing.
    session.CreateKey(kBaseAmountKeyPath);
    session.OpenKey(kBaseAmountKeyPath, true);
    session.WriteInteger(kDivorceValue, kFirstRunDivorce);
    session.WriteInteger(kPersonalityValue, kFirstRunPersonality);
    return std::string(kFirstRunCaption);
  }
  const std::int32_t divorce = session.ReadInteger(kDivorceValue);
  const std::int32_t personality = session.ReadInteger(kPersonalityValue);
  return BaseButtonCaption(std::to_string(divorce), std::to_string(personality));
}

BaseAmounts ReadBaseAmounts(Registry& registry) {
  RegistrySession session(registry);
  session.OpenKey(kBaseAmountKeyPath, true);
  BaseAmounts amounts;
  amounts.Divorce = session.ReadInteger(kDivorceValue);
  amounts.Personality = session.ReadInteger(kPersonalityValue);
  return amounts;
}

void WriteBaseAmounts(Registry& registry, const BaseAmounts& amounts) {
  RegistrySession session(registry);
  session.OpenKey(kBaseAmountKeyPath, true);
  session.WriteInteger(kDivorceValue, amounts.Divorce);
  session.WriteInteger(kPersonalityValue, amounts.Personality);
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
