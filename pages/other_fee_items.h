// The items of the tab "其他费用": the fees and rules of the Measures that the
// two fee tabs do not show, each with its article, the amount fields it
// needs and, where the Measures fix it, its fee or range.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace kelmora {

enum class OtherFeeItem {
  // 案件受理费 (Article 13)
  PropertyCase,
  OtherNonPropertyCase,
  IntellectualPropertyWithoutAmount,
  IntellectualPropertyWithAmount,
  LabourDispute,
  TrademarkPatentMaritimeAdministrative,
  OtherAdministrative,
  JurisdictionObjection,
  // 申请费 (Article 14)
  ExecutionWithoutAmount,
  PublicSummons,
  ArbitralAward,
  Bankruptcy,
  LiabilityLimitationFund,
  MaritimeInjunction,
  ShipPriorityClaimSummons,
  MaritimeClaimRegistration,
  GeneralAverageAdjustment,
  // Rules that change a fee (Articles 15 to 21)
  MediationOrWithdrawal,
  SimplifiedProcedure,
  Appeal,
  CounterclaimHeardTogether,
  Retrial,
  ChangedClaim,
  // 诉讼费用的负担 (Article 29)
  Shares,
};

// How an item's fee comes about.
enum class OtherFeeKind {
  Fixed,              // a fee per case
  Range,              // a range per case
  PropertyFee,        // the property-case schedule on one amount
  HalvedPropertyFee,  // half of it
  Bankruptcy,         // half of it, at most 300,000 yuan
  ChangedClaim,       // fee(new) − fee(old): paid in addition or refunded
  Shares,             // the fee and each party's share of it
};

struct OtherFeeItemInfo {
  OtherFeeItem item;
  std::string_view group;    // the heading the item is listed under
  std::string_view label;    // the item in the list, with its article
  std::string_view basis;    // 《诉讼费用交纳办法》第十三条第（一）项
  std::string_view feeName;  // 案件受理费 or 申请费
  OtherFeeKind kind;
  // The labels of the amount fields the item needs, in order; an empty
  // label: no such field.
  std::array<std::string_view, 2> fields;
  // Fixed: the fee in both; Range: its bounds. Yuan.
  std::int64_t lowestYuan = 0;
  std::int64_t highestYuan = 0;
  // Range: the province may fix the fee within it (Article 13, last
  // paragraph); elsewhere the Measures say nothing of who fixes it.
  bool provinceSetsFee = false;
  // The full or halved fee is chosen (the shares of a halved fee).
  bool offersHalving = false;

  int fieldCount() const { return fields[0].empty() ? 0 : fields[1].empty() ? 1 : 2; }
};

// Every item in the order of the list; the items of a group stand together.
std::span<const OtherFeeItemInfo> otherFeeItems();
const OtherFeeItemInfo& otherFeeItem(OtherFeeItem item);

}  // namespace kelmora
