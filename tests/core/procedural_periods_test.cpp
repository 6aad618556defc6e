#include "core/procedural_periods.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace kelmora {
namespace {

using P = ProceduralPeriod;
constexpr PeriodUnit kDays = PeriodUnit::Days;
constexpr PeriodUnit kMonths = PeriodUnit::Months;
constexpr PeriodUnit kYears = PeriodUnit::Years;

// Each period held against the words of the law in force that fix it: the
// Civil Procedure Law as amended in 2023, its Interpretation of 2022, the
// Measures (resources/measures.txt) and the Arbitration Law as revised in
// 2025 (in force 1 March 2026).
struct LawRow {
  ProceduralPeriod period;
  std::int32_t count;
  PeriodUnit unit;
  const char* lengthText;
  const char* shortLaw;
  const char* article;
  const char* words;  // what the article says, in short
};

// clang-format off
constexpr LawRow kLaw[] = {
    {P::Answer, 15, kDays, "十五日", "民事诉讼法", "第一百二十八条第一款", "被告应当在收到之日起十五日内提出答辩状"},
    {P::AnswerAbroad, 30, kDays, "三十日", "民事诉讼法", "第二百八十五条", "被告在中华人民共和国领域内没有住所的，……在收到起诉状副本后三十日内提出答辩状"},
    {P::EvidenceFirstInstance, 15, kDays, "十五日", "民事诉讼法解释", "第九十九条第二款", "第一审普通程序案件不得少于十五日"},
    {P::AppealJudgment, 15, kDays, "十五日", "民事诉讼法", "第一百七十一条第一款", "有权在判决书送达之日起十五日内……提起上诉"},
    {P::AppealRuling, 10, kDays, "十日", "民事诉讼法", "第一百七十一条第二款", "有权在裁定书送达之日起十日内……提起上诉"},
    {P::AppealAbroad, 30, kDays, "三十日", "民事诉讼法", "第二百八十六条", "有权在判决书、裁定书送达之日起三十日内提起上诉"},
    {P::JudgmentTakesEffect, 15, kDays, "十五日", "民事诉讼法", "第一百七十一条第一款", "判决书送达之日起十五日内"},
    {P::RulingTakesEffect, 10, kDays, "十日", "民事诉讼法", "第一百七十一条第二款", "裁定书送达之日起十日内"},
    {P::PublicNotice, 30, kDays, "三十日", "民事诉讼法", "第九十五条第一款", "自发出公告之日起，经过三十日，即视为送达"},
    {P::PublicNoticeAbroad, 60, kDays, "六十日", "民事诉讼法", "第二百八十三条第二款", "公告送达，自发出公告之日起，经过六十日，即视为送达"},
    {P::PaymentOrder, 15, kDays, "十五日", "民事诉讼法", "第二百二十七条第二款", "债务人应当自收到支付令之日起十五日内清偿债务，或者向人民法院提出书面异议"},
    {P::Retrial, 6, kMonths, "六个月", "民事诉讼法", "第二百一十六条", "应当在判决、裁定发生法律效力后六个月内提出"},
    {P::Execution, 2, kYears, "二年", "民事诉讼法", "第二百五十条", "申请执行的期间为二年"},
    {P::CaseFeeAdvance, 7, kDays, "7日", "诉讼费用交纳办法", "第二十二条第一款", "原告自接到人民法院交纳诉讼费用通知次日起7日内交纳案件受理费"},
    {P::CounterclaimFeeAdvance, 7, kDays, "7日", "诉讼费用交纳办法", "第二十二条第一款", "反诉案件由提起反诉的当事人自提起反诉次日起7日内交纳案件受理费"},
    {P::AppealFeeAdvance, 7, kDays, "7日", "诉讼费用交纳办法", "第二十二条第三款", "上诉人在上诉期内未预交诉讼费用的，人民法院应当通知其在7日内预交"},
    {P::ArbitralAwardSetAside, 3, kMonths, "三个月", "仲裁法", "第七十二条", "当事人申请撤销裁决的，应当自收到裁决书之日起三个月内提出"},
};
// clang-format on

TEST(ProceduralPeriodsTest, EveryLengthAndArticleIsTheLaws) {
  for (const LawRow& row : kLaw) {
    SCOPED_TRACE(row.words);
    const ProceduralPeriodInfo& info = proceduralPeriod(row.period);
    EXPECT_EQ(info.length.count, row.count);
    EXPECT_EQ(info.length.unit, row.unit);
    EXPECT_EQ(info.lengthText, row.lengthText);
    EXPECT_EQ(info.shortLaw, row.shortLaw);
    EXPECT_EQ(info.article, row.article);
    // The list names the article the period rests on.
    const std::string articleNumber(info.article.substr(0, info.article.find("条") + 3));
    EXPECT_NE(std::string(info.label).find(articleNumber), std::string::npos) << info.label;
  }
}

TEST(ProceduralPeriodsTest, EveryPeriodHasOneRowAndEachGroupOneRun) {
  std::set<ProceduralPeriod> seen;
  std::vector<std::string_view> runs;
  for (const ProceduralPeriodInfo& info : proceduralPeriods()) {
    EXPECT_TRUE(seen.insert(info.period).second) << info.label;
    if (runs.empty() || runs.back() != info.group) runs.push_back(info.group);
    if (info.period != P::Custom) {
      EXPECT_NE(std::string(info.label).find(std::to_string(info.length.count)), std::string::npos)
          << info.label;
    }
  }
  EXPECT_EQ(std::set<std::string_view>(runs.begin(), runs.end()).size(), runs.size());
  for (const LawRow& row : kLaw) EXPECT_EQ(seen.count(row.period), 1u);
  EXPECT_EQ(seen.count(P::Custom), 1u);
}

TEST(DecisionEffectTest, TakesEffectTheDayAfterTheLastAppealPeriodEnds) {
  const OfficialCalendar calendar;
  const std::int64_t first = dayNumberOf({1601, 1, 1});
  const std::int64_t last = dayNumberOf({9999, 12, 31});
  // The plaintiff served on Wednesday 16 December 2026: to Thursday 31
  // December. The defendant served two days later: to Saturday 2 January
  // 2027, so to Monday 4 January. In force on Tuesday 5 January.
  const std::vector<std::int64_t> served = {dayNumberOf({2026, 12, 16}),
                                            dayNumberOf({2026, 12, 18})};
  const std::optional<DecisionEffect> effect =
      decisionEffect(calendar, served, {15, kDays}, first, last);
  ASSERT_TRUE(effect.has_value());
  ASSERT_EQ(effect->appealEnds.size(), 2u);
  EXPECT_EQ(dateOfDayNumber(effect->appealEnds[0].end), (CivilDate{2026, 12, 31}));
  EXPECT_FALSE(effect->appealEnds[0].moved());
  EXPECT_EQ(dateOfDayNumber(effect->appealEnds[1].reached), (CivilDate{2027, 1, 2}));
  EXPECT_EQ(dateOfDayNumber(effect->appealEnds[1].end), (CivilDate{2027, 1, 4}));
  EXPECT_EQ(effect->lastIndex, 1u);
  EXPECT_EQ(dateOfDayNumber(effect->effectDay), (CivilDate{2027, 1, 5}));

  // Listed the other way round, the answer is the same.
  const std::vector<std::int64_t> reversed = {served[1], served[0]};
  const std::optional<DecisionEffect> again =
      decisionEffect(calendar, reversed, {15, kDays}, first, last);
  ASSERT_TRUE(again.has_value());
  EXPECT_EQ(again->lastIndex, 0u);
  EXPECT_EQ(again->effectDay, effect->effectDay);

  // Two periods moved to the same day by the National Day week: the first
  // of them counts as the last, and the ruling is in force the day after.
  const std::vector<std::int64_t> holiday = {dayNumberOf({2026, 9, 21}),
                                             dayNumberOf({2026, 9, 24})};
  const std::optional<DecisionEffect> ruling =
      decisionEffect(calendar, holiday, {10, kDays}, first, last);
  ASSERT_TRUE(ruling.has_value());
  EXPECT_EQ(dateOfDayNumber(ruling->appealEnds[0].end), (CivilDate{2026, 10, 8}));
  EXPECT_EQ(dateOfDayNumber(ruling->appealEnds[1].end), (CivilDate{2026, 10, 8}));
  EXPECT_EQ(ruling->lastIndex, 0u);
  EXPECT_EQ(dateOfDayNumber(ruling->effectDay), (CivilDate{2026, 10, 9}));
}

TEST(DecisionEffectTest, NothingWithoutServiceOrBeyondTheDaysShown) {
  const OfficialCalendar calendar;
  const std::int64_t first = dayNumberOf({1601, 1, 1});
  const std::int64_t last = dayNumberOf({9999, 12, 31});
  EXPECT_FALSE(decisionEffect(calendar, {}, {15, kDays}, first, last).has_value());
  const std::vector<std::int64_t> late = {dayNumberOf({2026, 1, 5}), dayNumberOf({9999, 12, 20})};
  EXPECT_FALSE(decisionEffect(calendar, late, {15, kDays}, first, last).has_value());
  // The last period ends on the last day shown: no day after it to take effect on.
  const std::vector<std::int64_t> edge = {dayNumberOf({2026, 12, 16})};
  EXPECT_FALSE(
      decisionEffect(calendar, edge, {15, kDays}, first, dayNumberOf({2026, 12, 31})).has_value());
}

}  // namespace
}  // namespace kelmora
