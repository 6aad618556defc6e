#include "core/other_fee_items.h"

#include <array>

namespace kelmora {
namespace {

KELMORA_ENUM_ALIASES(OtherFeeItem, KELMORA_OTHER_FEE_ITEMS);
using Kind = OtherFeeKind;

constexpr std::string_view kCaseFees = "案件受理费（第十三条）";
constexpr std::string_view kApplicationFees = "申请费（第十四条）";
constexpr std::string_view kRules = "减半、上诉、再审与变更（第十五条至第十九条、第二十一条）";
constexpr std::string_view kBurden = "诉讼费用的负担（第五章）";

constexpr std::string_view kCaseFee = "案件受理费";
constexpr std::string_view kApplicationFee = "申请费";

constexpr std::string_view kClaim = "诉讼请求金额";

// The figures are those of Articles 13 and 14 as resources/measures.txt has
// them; the rules those of Articles 15 to 19, 21 and 29 to 35.
// clang-format off
constexpr std::array<OtherFeeItemInfo, 30> kItems = {{
    {.item = PropertyCase, .group = kCaseFees, .name = "财产案件", .citation = "第十三条第（一）项",
     .feeName = kCaseFee, .kind = Kind::PropertyFee, .fields = {kClaim, ""}, .offersHalving = true},
    {.item = DivorceCase, .group = kCaseFees, .name = "离婚案件", .citation = "第十三条第（二）项第1目",
     .feeName = kCaseFee, .kind = Kind::Range, .fields = {"", ""}, .lowestYuan = 50, .highestYuan = 300,
     .provinceSetsFee = true, .offersHalving = true,
     .note = "涉及财产分割，财产总额不超过20万元的，不另行交纳；超过20万元的部分，按照0.5%交纳\n"
             "本机设定的离婚案件起算基数见“案件受理费”页的基数按钮，该页按其计算"},
    {.item = PersonalityRightsCase, .group = kCaseFees, .name = "侵害人格权案件",
     .citation = "第十三条第（二）项第2目", .feeName = kCaseFee, .kind = Kind::Range, .fields = {"", ""},
     .lowestYuan = 100, .highestYuan = 500, .provinceSetsFee = true, .offersHalving = true,
     .note = "涉及损害赔偿，赔偿金额不超过5万元的，不另行交纳；超过5万元至10万元的部分，按照1%交纳；"
             "超过10万元的部分，按照0.5%交纳\n"
             "本机设定的人格权案件起算基数见“案件受理费”页的基数按钮，该页按其计算"},
    {.item = OtherNonPropertyCase, .group = kCaseFees, .name = "其他非财产案件",
     .citation = "第十三条第（二）项第3目", .feeName = kCaseFee, .kind = Kind::Range, .fields = {"", ""},
     .lowestYuan = 50, .highestYuan = 100, .provinceSetsFee = true, .offersHalving = true},
    {.item = IntellectualPropertyWithoutAmount, .group = kCaseFees, .name = "知识产权民事案件，无争议金额",
     .citation = "第十三条第（三）项", .feeName = kCaseFee, .kind = Kind::Range, .fields = {"", ""},
     .lowestYuan = 500, .highestYuan = 1'000, .provinceSetsFee = true, .offersHalving = true},
    {.item = IntellectualPropertyWithAmount, .group = kCaseFees, .name = "知识产权民事案件，有争议金额",
     .citation = "第十三条第（三）项", .feeName = kCaseFee, .kind = Kind::PropertyFee,
     .fields = {"争议金额", ""}, .offersHalving = true},
    {.item = LabourDispute, .group = kCaseFees, .name = "劳动争议案件", .citation = "第十三条第（四）项",
     .feeName = kCaseFee, .kind = Kind::Fixed, .fields = {"", ""}, .lowestYuan = 10, .highestYuan = 10,
     .offersHalving = true},
    {.item = TrademarkPatentMaritimeAdministrative, .group = kCaseFees, .name = "商标、专利、海事行政案件",
     .citation = "第十三条第（五）项第1目", .feeName = kCaseFee, .kind = Kind::Fixed, .fields = {"", ""},
     .lowestYuan = 100, .highestYuan = 100, .offersHalving = true},
    {.item = OtherAdministrative, .group = kCaseFees, .name = "其他行政案件",
     .citation = "第十三条第（五）项第2目", .feeName = kCaseFee, .kind = Kind::Fixed, .fields = {"", ""},
     .lowestYuan = 50, .highestYuan = 50, .offersHalving = true},
    {.item = JurisdictionObjection, .group = kCaseFees, .name = "管辖权异议不成立",
     .citation = "第十三条第（六）项", .feeName = kCaseFee, .kind = Kind::Range, .fields = {"", ""},
     .lowestYuan = 50, .highestYuan = 100, .provinceSetsFee = true, .offersHalving = true},

    {.item = ExecutionWithoutAmount, .group = kApplicationFees, .name = "申请执行，无执行金额",
     .citation = "第十四条第（一）项第1目", .feeName = kApplicationFee, .kind = Kind::Range,
     .fields = {"", ""}, .lowestYuan = 50, .highestYuan = 500},
    {.item = ExecutionWithAmount, .group = kApplicationFees, .name = "申请执行，有执行金额",
     .citation = "第十四条第（一）项第2目", .feeName = kApplicationFee, .kind = Kind::ExecutionFee,
     .fields = {"执行金额", ""}},
    {.item = RepresentativeActionClaim, .group = kApplicationFees, .name = "未参加登记的权利人起诉",
     .citation = "第十四条第（一）项第3目", .feeName = kApplicationFee, .kind = Kind::ExecutionFee,
     .fields = {kClaim, ""}},
    {.item = Preservation, .group = kApplicationFees, .name = "申请保全措施", .citation = "第十四条第（二）项",
     .feeName = kApplicationFee, .kind = Kind::PreservationFee, .fields = {"保全财产数额", ""},
     .firstFieldOptional = true},
    {.item = PaymentOrder, .group = kApplicationFees, .name = "申请支付令", .citation = "第十四条第（三）项",
     .feeName = kApplicationFee, .kind = Kind::PaymentOrderFee, .fields = {"请求给付金额", ""}},
    {.item = PublicSummons, .group = kApplicationFees, .name = "申请公示催告", .citation = "第十四条第（四）项",
     .feeName = kApplicationFee, .kind = Kind::Fixed, .fields = {"", ""}, .lowestYuan = 100,
     .highestYuan = 100},
    {.item = ArbitralAward, .group = kApplicationFees, .name = "申请撤销仲裁裁决或认定仲裁协议效力",
     .citation = "第十四条第（五）项", .feeName = kApplicationFee, .kind = Kind::Fixed, .fields = {"", ""},
     .lowestYuan = 400, .highestYuan = 400},
    {.item = Bankruptcy, .group = kApplicationFees, .name = "申请破产", .citation = "第十四条第（六）项",
     .feeName = kApplicationFee, .kind = Kind::Bankruptcy, .fields = {"破产财产总额", ""}},
    {.item = LiabilityLimitationFund, .group = kApplicationFees, .name = "申请设立海事赔偿责任限制基金",
     .citation = "第十四条第（七）项第1目", .feeName = kApplicationFee, .kind = Kind::Range,
     .fields = {"", ""}, .lowestYuan = 1'000, .highestYuan = 10'000},
    {.item = MaritimeInjunction, .group = kApplicationFees, .name = "申请海事强制令",
     .citation = "第十四条第（七）项第2目", .feeName = kApplicationFee, .kind = Kind::Range,
     .fields = {"", ""}, .lowestYuan = 1'000, .highestYuan = 5'000},
    {.item = ShipPriorityClaimSummons, .group = kApplicationFees, .name = "申请船舶优先权催告",
     .citation = "第十四条第（七）项第3目", .feeName = kApplicationFee, .kind = Kind::Range,
     .fields = {"", ""}, .lowestYuan = 1'000, .highestYuan = 5'000},
    {.item = MaritimeClaimRegistration, .group = kApplicationFees, .name = "申请海事债权登记",
     .citation = "第十四条第（七）项第4目", .feeName = kApplicationFee, .kind = Kind::Fixed,
     .fields = {"", ""}, .lowestYuan = 1'000, .highestYuan = 1'000},
    {.item = GeneralAverageAdjustment, .group = kApplicationFees, .name = "申请共同海损理算",
     .citation = "第十四条第（七）项第5目", .feeName = kApplicationFee, .kind = Kind::Fixed,
     .fields = {"", ""}, .lowestYuan = 1'000, .highestYuan = 1'000},

    {.item = MediationOrWithdrawal, .group = kRules, .name = "调解结案或撤诉，减半", .citation = "第十五条",
     .feeName = kCaseFee, .kind = Kind::HalvedPropertyFee, .fields = {kClaim, ""}},
    {.item = SimplifiedProcedure, .group = kRules, .name = "适用简易程序，减半", .citation = "第十六条",
     .feeName = kCaseFee, .kind = Kind::HalvedPropertyFee, .fields = {kClaim, ""}},
    {.item = Appeal, .group = kRules, .name = "财产案件上诉", .citation = "第十七条", .feeName = kCaseFee,
     .kind = Kind::PropertyFee, .fields = {"上诉请求金额", ""}, .offersHalving = true},
    {.item = CounterclaimHeardTogether, .group = kRules, .name = "反诉或第三人请求合并审理，减半",
     .citation = "第十八条", .feeName = kCaseFee, .kind = Kind::HalvedPropertyFee, .fields = {kClaim, ""}},
    {.item = Retrial, .group = kRules, .name = "需交费的再审案件", .citation = "第十九条", .feeName = kCaseFee,
     .kind = Kind::PropertyFee, .fields = {"再审请求金额", ""}, .offersHalving = true},
    {.item = ChangedClaim, .group = kRules, .name = "变更诉讼请求数额", .citation = "第二十一条",
     .feeName = kCaseFee, .kind = Kind::ChangedClaim, .fields = {"原诉讼请求金额", "变更后金额"},
     .offersHalving = true},

    {.item = Shares, .group = kBurden, .name = "判决书负担段落，部分支持按实务分担", .citation = "第二十九条",
     .feeName = kCaseFee, .kind = Kind::Shares, .fields = {kClaim, "判决支持金额"}, .offersHalving = true},
}};

constexpr std::array<HalvingReasonInfo, 3> kHalvingReasons = {{
    {HalvingReason::MediationOrWithdrawal, "调解结案或者申请撤诉（第十五条）", "第十五条"},
    {HalvingReason::SimplifiedProcedure, "适用简易程序审理（第十六条）", "第十六条"},
    {HalvingReason::CounterclaimOrThirdParty, "反诉、第三人请求合并审理（第十八条）", "第十八条"},
}};
// clang-format on

}  // namespace

std::string itemLabel(const OtherFeeItemInfo& info) {
  return std::string(info.name) + "（" + std::string(info.citation) + "）";
}

std::string itemBasis(const OtherFeeItemInfo& info) {
  return std::string(kMeasuresTitle) + std::string(info.citation);
}

std::span<const OtherFeeItemInfo> otherFeeItems() { return kItems; }

const OtherFeeItemInfo& otherFeeItem(OtherFeeItem item) {
  for (const OtherFeeItemInfo& info : kItems) {
    if (info.item == item) return info;
  }
  return kItems.front();  // every item has its row; a test holds that
}

std::span<const HalvingReasonInfo> halvingReasons() { return kHalvingReasons; }

const HalvingReasonInfo& halvingReason(HalvingReason reason) {
  for (const HalvingReasonInfo& info : kHalvingReasons) {
    if (info.reason == reason) return info;
  }
  return kHalvingReasons.front();
}

}  // namespace kelmora
