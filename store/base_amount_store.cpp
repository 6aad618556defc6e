#include "store/base_amount_store.h"

#include "store/registry_session.h"

namespace kelmora {

namespace {

constexpr std::string_view kDivorceValue = "lihun";
constexpr std::string_view kPersonalityValue = "renge";
constexpr BaseAmounts kFirstRunAmounts{50, 100};

}  // namespace

EnsuredBaseAmounts EnsureBaseAmounts(Registry& registry) {
  RegistrySession session(registry);
  if (!session.openKey(kBaseAmountKeyPath, false)) {
    // First run, or the key may not be opened for writing.
    session.createKey(kBaseAmountKeyPath);
    session.openKey(kBaseAmountKeyPath, true);
    session.writeInteger(kDivorceValue, kFirstRunAmounts.Divorce);
    session.writeInteger(kPersonalityValue, kFirstRunAmounts.Personality);
    return {kFirstRunAmounts, true};
  }
  EnsuredBaseAmounts ensured;
  ensured.amounts.Divorce = session.readInteger(kDivorceValue);
  ensured.amounts.Personality = session.readInteger(kPersonalityValue);
  return ensured;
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

}  // namespace kelmora
