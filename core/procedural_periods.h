// The procedural periods a court's staff count every day, each with its
// length and the article that fixes it, and the day a first-instance
// decision takes effect when no party appeals. The lengths and articles are
// those of the Civil Procedure Law as amended in 2023, its Interpretation of
// 2022, the Measures on the Payment of Litigation Costs and the Arbitration
// Law as revised in 2025; every period is counted as Article 85 of the Civil
// Procedure Law counts it (core/period_count.h).
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "core/official_holidays.h"
#include "core/period_count.h"

namespace kelmora {

enum class ProceduralPeriod {
  Answer,                  // 答辩期
  AnswerAbroad,            // 答辩期, a defendant without a domicile in the PRC
  EvidenceFirstInstance,   // 举证期限, first instance under the ordinary procedure
  AppealJudgment,          // 上诉期, a judgment
  AppealRuling,            // 上诉期, a ruling
  AppealAbroad,            // 上诉期, a party without a domicile in the PRC
  JudgmentTakesEffect,     // the day a first-instance judgment takes effect
  RulingTakesEffect,       // the day an appealable first-instance ruling takes effect
  PublicNotice,            // 公告送达
  PublicNoticeAbroad,      // 公告送达, a party without a domicile in the PRC
  PaymentOrder,            // the debtor's time to pay or object to a payment order
  Retrial,                 // 申请再审
  Execution,               // 申请执行
  CaseFeeAdvance,          // 预交案件受理费 after the notice to pay
  CounterclaimFeeAdvance,  // 预交反诉案件受理费
  AppealFeeAdvance,        // 预交上诉案件受理费 after the court's notice
  ArbitralAwardSetAside,   // 申请撤销仲裁裁决
  Custom,                  // 自定义: any number of days, months or years
};

struct ProceduralPeriodInfo {
  ProceduralPeriod period;
  std::string_view group;       // the procedure it belongs to: 第一审程序, 上诉, ...
  std::string_view label;       // its line in the list: 答辩期（15日）
  PeriodLength length;          // for Custom: none, the user gives it
  std::string_view lengthText;  // as the law writes it: 十五日, 六个月, 7日
  std::string_view law;         // the title without its marks: 中华人民共和国民事诉讼法
  std::string_view shortLaw;    // as clerks say it: 民事诉讼法, 民事诉讼法解释
  std::string_view article;     // 第一百七十一条第一款
  std::string_view periodName;  // 上诉期限
  std::string_view startEvent;  // the event the period runs from: 判决书送达
  std::string_view startCaption;  // what the start date is: 判决书送达之日
  // A party's own filing: time in transit is not counted and a document
  // posted before the end is in time (Article 85, fourth paragraph).
  bool partyFiling = false;
  // The law sets only the least the court may fix; the tab counts that least.
  bool atLeast = false;
  // The day the decision takes effect, from the service on each party.
  bool takesEffect = false;
};

std::span<const ProceduralPeriodInfo> proceduralPeriods();
const ProceduralPeriodInfo& proceduralPeriod(ProceduralPeriod period);

// The day a first-instance decision takes effect when no party appeals: each
// party's appeal period runs from the day it was served, and the decision
// takes effect on the day after the last of them ends.
struct DecisionEffect {
  std::vector<PeriodEnd> appealEnds;  // one for each service day, in the same order
  std::size_t lastIndex = 0;          // the appeal period that ends last
  std::int64_t effectDay = 0;
};

// Empty where a period or the day of effect lies outside firstDay .. lastDay,
// or there is no service day.
std::optional<DecisionEffect> decisionEffect(const OfficialCalendar& calendar,
                                             std::span<const std::int64_t> serviceDays,
                                             PeriodLength appealPeriod, std::int64_t firstDay,
                                             std::int64_t lastDay);

}  // namespace kelmora
