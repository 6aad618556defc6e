#include "core/procedural_periods.h"

#include <stdexcept>

namespace kelmora {

namespace {

using P = ProceduralPeriod;
using U = PeriodUnit;

constexpr std::string_view kCivilProcedureLaw = "中华人民共和国民事诉讼法";
constexpr std::string_view kInterpretation =
    "最高人民法院关于适用〈中华人民共和国民事诉讼法〉的解释";
constexpr std::string_view kMeasures = "诉讼费用交纳办法";
constexpr std::string_view kArbitrationLaw = "中华人民共和国仲裁法";

// clang-format off
constexpr ProceduralPeriodInfo kPeriods[] = {
    {P::Answer, "第一审程序", "答辩期　15日（民事诉讼法第一百二十八条）", {15, U::Days}, "十五日",
     kCivilProcedureLaw, "民事诉讼法", "第一百二十八条第一款", "被告提出答辩状的期限", "被告收到起诉状副本",
     "收到起诉状副本之日", true},
    {P::AnswerAbroad, "第一审程序", "答辩期　30日，被告在境内没有住所（第二百八十五条）", {30, U::Days},
     "三十日", kCivilProcedureLaw, "民事诉讼法", "第二百八十五条", "被告提出答辩状的期限", "被告收到起诉状副本",
     "收到起诉状副本之日", true},
    {P::EvidenceFirstInstance, "第一审程序", "举证期限　普通程序不少于15日（民事诉讼法解释第九十九条）",
     {15, U::Days}, "十五日", kInterpretation, "民事诉讼法解释", "第九十九条第二款", "第一审普通程序案件的举证期限",
     "当事人收到举证通知书", "收到举证通知书之日", true, true},
    {P::AppealJudgment, "上诉与裁判生效", "上诉期　判决15日（民事诉讼法第一百七十一条）", {15, U::Days},
     "十五日", kCivilProcedureLaw, "民事诉讼法", "第一百七十一条第一款", "上诉期限", "判决书送达",
     "判决书送达之日", true},
    {P::AppealRuling, "上诉与裁判生效", "上诉期　裁定10日（民事诉讼法第一百七十一条）", {10, U::Days},
     "十日", kCivilProcedureLaw, "民事诉讼法", "第一百七十一条第二款", "上诉期限", "裁定书送达", "裁定书送达之日",
     true},
    {P::AppealAbroad, "上诉与裁判生效", "上诉期　30日，当事人在境内没有住所（第二百八十六条）",
     {30, U::Days}, "三十日", kCivilProcedureLaw, "民事诉讼法", "第二百八十六条", "上诉期限", "判决书、裁定书送达",
     "判决书、裁定书送达之日", true},
    {P::JudgmentTakesEffect, "上诉与裁判生效", "一审判决生效日　15日上诉期届满次日（第一百七十一条）",
     {15, U::Days}, "十五日", kCivilProcedureLaw, "民事诉讼法", "第一百七十一条第一款", "上诉期限", "判决书送达",
     "各方判决书送达之日", true, false, true},
    {P::RulingTakesEffect, "上诉与裁判生效", "一审裁定生效日　10日上诉期届满次日（第一百七十一条）",
     {10, U::Days}, "十日", kCivilProcedureLaw, "民事诉讼法", "第一百七十一条第二款", "上诉期限", "裁定书送达",
     "各方裁定书送达之日", true, false, true},
    {P::PublicNotice, "送达", "公告送达　30日（民事诉讼法第九十五条）", {30, U::Days}, "三十日",
     kCivilProcedureLaw, "民事诉讼法", "第九十五条第一款", "公告期", "发出公告", "发出公告之日"},
    {P::PublicNoticeAbroad, "送达", "公告送达　60日，当事人在境内没有住所（第二百八十三条）",
     {60, U::Days}, "六十日", kCivilProcedureLaw, "民事诉讼法", "第二百八十三条第二款", "公告期", "发出公告",
     "发出公告之日"},
    {P::PaymentOrder, "督促程序", "支付令　清偿或者异议15日（民事诉讼法第二百二十七条）",
     {15, U::Days}, "十五日", kCivilProcedureLaw, "民事诉讼法", "第二百二十七条第二款",
     "债务人清偿债务或者提出书面异议的期限", "债务人收到支付令", "收到支付令之日", true},
    {P::Retrial, "审判监督与执行", "申请再审　6个月（民事诉讼法第二百一十六条）", {6, U::Months},
     "六个月", kCivilProcedureLaw, "民事诉讼法", "第二百一十六条", "申请再审的期限", "判决、裁定发生法律效力",
     "裁判生效之日", true},
    {P::Execution, "审判监督与执行", "申请执行　2年（民事诉讼法第二百五十条）", {2, U::Years}, "二年",
     kCivilProcedureLaw, "民事诉讼法", "第二百五十条", "申请执行的期间", "法律文书规定的履行期间最后一日",
     "履行期间最后一日", true},
    {P::CaseFeeAdvance, "诉讼费用", "预交案件受理费　7日（诉讼费用交纳办法第二十二条）", {7, U::Days},
     "7日", kMeasures, "诉讼费用交纳办法", "第二十二条第一款", "原告交纳案件受理费的期限",
     "接到人民法院交纳诉讼费用通知", "接到交费通知之日"},
    {P::CounterclaimFeeAdvance, "诉讼费用", "预交反诉案件受理费　7日（诉讼费用交纳办法第二十二条）",
     {7, U::Days}, "7日", kMeasures, "诉讼费用交纳办法", "第二十二条第一款", "反诉案件交纳案件受理费的期限",
     "提起反诉", "提起反诉之日"},
    {P::AppealFeeAdvance, "诉讼费用", "预交上诉案件受理费　7日（诉讼费用交纳办法第二十二条）",
     {7, U::Days}, "7日", kMeasures, "诉讼费用交纳办法", "第二十二条第三款", "上诉人预交诉讼费用的期限",
     "上诉人接到人民法院预交通知", "接到预交通知之日"},
    {P::ArbitralAwardSetAside, "仲裁司法审查", "申请撤销仲裁裁决　3个月（仲裁法第七十二条）",
     {3, U::Months}, "三个月", kArbitrationLaw, "仲裁法", "第七十二条", "申请撤销裁决的期限",
     "当事人收到裁决书", "收到裁决书之日"},
    {P::Custom, "自定义", "自定义期间（日、月、年）", {0, U::Days}, "", kCivilProcedureLaw,
     "民事诉讼法", "第八十五条", "期间", "期间开始", "期间开始之日"},
};
// clang-format on

}  // namespace

std::span<const ProceduralPeriodInfo> proceduralPeriods() { return kPeriods; }

const ProceduralPeriodInfo& proceduralPeriod(ProceduralPeriod period) {
  for (const ProceduralPeriodInfo& info : kPeriods) {
    if (info.period == period) return info;
  }
  throw std::logic_error("a procedural period without its row");
}

std::optional<DecisionEffect> decisionEffect(const OfficialCalendar& calendar,
                                             std::span<const std::int64_t> serviceDays,
                                             PeriodLength appealPeriod, std::int64_t firstDay,
                                             std::int64_t lastDay) {
  if (serviceDays.empty()) return std::nullopt;
  DecisionEffect effect;
  effect.appealEnds.reserve(serviceDays.size());
  for (const std::int64_t served : serviceDays) {
    const std::optional<PeriodEnd> end =
        periodEnd(calendar, served, appealPeriod, firstDay, lastDay);
    if (!end) return std::nullopt;
    if (effect.appealEnds.empty() || end->end > effect.appealEnds[effect.lastIndex].end) {
      effect.lastIndex = effect.appealEnds.size();
    }
    effect.appealEnds.push_back(*end);
  }
  // The day after the last appeal period ends, rest day or not: a judgment
  // takes effect on any day.
  effect.effectDay = effect.appealEnds[effect.lastIndex].end + 1;
  if (effect.effectDay > lastDay) return std::nullopt;
  return effect;
}

}  // namespace kelmora
