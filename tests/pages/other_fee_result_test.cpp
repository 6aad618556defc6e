// What the tab "其他费用" shows for each kind of item, for the worked examples,
// at the band edges and for bad input.
#include "pages/other_fee_result.h"

#include <cstdint>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "core/amount_texts.h"
#include "core/exact_amount.h"
#include "core/fee_schedules.h"

namespace kelmora {
namespace {

KELMORA_ENUM_ALIASES(OtherFeeItem, KELMORA_OTHER_FEE_ITEMS);
using Figures = std::vector<std::pair<std::string, std::int64_t>>;
using Lines = std::vector<std::string>;

Figures figuresOf(const OtherFeeResult& result) {
  Figures figures;
  for (const OtherFeeFigure& figure : result.figures)
    figures.emplace_back(figure.caption, figure.fen);
  return figures;
}

const std::string kMeasures = "《诉讼费用交纳办法》";
const std::string kFirstBand = "不超过1万元：50元";
const std::string kSecondBandWhole = "超过1万元至10万元的部分：90000元×2.5%=2250元";
const std::string kThirdBandWhole = "超过10万元至20万元的部分：100000元×2%=2000元";
// The bands from 200,000 to 20,000,000 yuan, whole.
const Lines kMiddleBands = {
    "超过20万元至50万元的部分：300000元×1.5%=4500元",
    "超过50万元至100万元的部分：500000元×1%=5000元",
    "超过100万元至200万元的部分：1000000元×0.9%=9000元",
    "超过200万元至500万元的部分：3000000元×0.8%=24000元",
    "超过500万元至1000万元的部分：5000000元×0.7%=35000元",
    "超过1000万元至2000万元的部分：10000000元×0.6%=60000元",
};

// The nine bands up to 20,000,000 yuan, whole, then `after`.
Lines upTo20Million(const Lines& after) {
  Lines lines = {kFirstBand, kSecondBandWhole, kThirdBandWhole};
  lines.insert(lines.end(), kMiddleBands.begin(), kMiddleBands.end());
  lines.insert(lines.end(), after.begin(), after.end());
  return lines;
}

// Every band, the top one `topBand`, then `after`.
Lines allBandsAnd(const std::string& topBand, Lines after) {
  after.insert(after.begin(), topBand);
  return upTo20Million(after);
}

struct Case {
  const char* why;
  OtherFeeInput input;
  Figures figures;
  std::string basis;
  Lines working;
  std::string judgment = "";
  std::string range = "";
};

void expectShows(const Case& c) {
  const OtherFeeResult result = evaluateOtherFee(c.input);
  EXPECT_EQ(result.error, "") << c.why;
  EXPECT_EQ(figuresOf(result), c.figures) << c.why;
  EXPECT_EQ(result.basis, kMeasures + c.basis) << c.why;
  EXPECT_EQ(result.working, c.working) << c.why;
  EXPECT_EQ(result.judgment, c.judgment) << c.why;
  EXPECT_EQ(result.range, c.range) << c.why;
}

TEST(OtherFeeResultTest, PropertyScheduleItems) {
  const Case cases[] = {
      {"150,000: the worked example",
       {.item = PropertyCase, .firstAmount = "150000"},
       {{"案件受理费", 330'000}},
       "第十三条第（一）项",
       {kFirstBand, kSecondBandWhole, "超过10万元至20万元的部分：50000元×2%=1000元",
        "合计：3300元"}},
      {"10,001.80: a sum of 50.045, shown by the fee tabs as 50.04",
       {.item = PropertyCase, .firstAmount = "10001.80"},
       {{"案件受理费", 5'004}},
       "第十三条第（一）项",
       {kFirstBand, "超过1万元至10万元的部分：1.8元×2.5%=0.045元", "合计：50.045元，计50.04元"}},
      {"10,000: the first band's upper bound",
       {.item = PropertyCase, .firstAmount = "10000"},
       {{"案件受理费", 5'000}},
       "第十三条第（一）项",
       {kFirstBand, "合计：50元"}},
      {"a fen above 10,000: the second band starts",
       {.item = PropertyCase, .firstAmount = "10000.01"},
       {{"案件受理费", 5'000}},
       "第十三条第（一）项",
       {kFirstBand, "超过1万元至10万元的部分：0.01元×2.5%=0.00025元", "合计：50.00025元，计50元"}},
      {"100,000: the second band's upper bound",
       {.item = PropertyCase, .firstAmount = "1e5"},
       {{"案件受理费", 230'000}},
       "第十三条第（一）项",
       {kFirstBand, kSecondBandWhole, "合计：2300元"}},
      {"beyond the fee tabs' ten bytes, every band",
       {.item = PropertyCase, .firstAmount = "123456789012.34"},
       {{"案件受理费", 61'732'574'506}},
       "第十三条第（一）项",
       allBandsAnd("超过2000万元的部分：123436789012.34元×0.5%=617183945.0617元",
                   {"合计：617325745.0617元，计617325745.06元"})},
      {"the user's decimal symbol in every figure of the working",
       {.item = PropertyCase, .firstAmount = "10001,80", .decimalSymbol = ","},
       {{"案件受理费", 5'004}},
       "第十三条第（一）项",
       {kFirstBand, "超过1万元至10万元的部分：1,8元×2,5%=0,045元", "合计：50,045元，计50,04元"}},
      {"an intellectual property case with an amount",
       {.item = IntellectualPropertyWithAmount, .firstAmount = "150000"},
       {{"案件受理费", 330'000}},
       "第十三条第（三）项",
       {kFirstBand, kSecondBandWhole, "超过10万元至20万元的部分：50000元×2%=1000元",
        "合计：3300元"}},
      {"an appeal on the contested amount",
       {.item = Appeal, .firstAmount = "20000000"},
       {{"案件受理费", 14'180'000}},
       "第十七条",
       upTo20Million({"合计：141800元"})},
      {"a retrial a fen above 20,000,000",
       {.item = Retrial, .firstAmount = "20000000.01"},
       {{"案件受理费", 14'180'000}},
       "第十九条",
       allBandsAnd("超过2000万元的部分：0.01元×0.5%=0.00005元",
                   {"合计：141800.00005元，计141800元"})},
  };
  for (const Case& c : cases) expectShows(c);
}

TEST(OtherFeeResultTest, HalvingAndTheBankruptcyCap) {
  const Case cases[] = {
      {"mediation: half of 3300",
       {.item = MediationOrWithdrawal, .firstAmount = "150000"},
       {{"案件受理费", 330'000}, {"减半交纳", 165'000}},
       "第十五条",
       {kFirstBand, kSecondBandWhole, "超过10万元至20万元的部分：50000元×2%=1000元", "合计：3300元",
        "减半：3300元÷2=1650元"}},
      {"simplified procedure: the half of 50.125 is 25.0625, shown 25.06",
       {.item = SimplifiedProcedure, .firstAmount = "10005"},
       {{"案件受理费", 5'013}, {"减半交纳", 2'506}},
       "第十六条",
       {kFirstBand, "超过1万元至10万元的部分：5元×2.5%=0.125元", "合计：50.125元，计50.13元",
        "减半：50.125元÷2=25.0625元，计25.06元"}},
      {"counterclaim: the half of 50.13 is 25.065, shown as the fee tabs halve it",
       {.item = CounterclaimHeardTogether, .firstAmount = "10005.20"},
       {{"案件受理费", 5'013}, {"减半交纳", 2'507}},
       "第十八条",
       {kFirstBand, "超过1万元至10万元的部分：5.2元×2.5%=0.13元", "合计：50.13元",
        "减半：50.13元÷2=25.065元，计25.07元", "本诉的案件受理费不因此减半"}},
      {"bankruptcy below the cap",
       {.item = Bankruptcy, .firstAmount = "1000000"},
       {{"申请费", 690'000}},
       "第十四条第（六）项",
       {kFirstBand, kSecondBandWhole, kThirdBandWhole, kMiddleBands[0], kMiddleBands[1],
        "合计：13800元", "减半：13800元÷2=6900元"}},
      {"bankruptcy on 111,640,000: the cap reached exactly",
       {.item = Bankruptcy, .firstAmount = "111640000"},
       {{"申请费", 30'000'000}},
       "第十四条第（六）项",
       allBandsAnd("超过2000万元的部分：91640000元×0.5%=458200元",
                   {"合计：600000元", "减半：600000元÷2=300000元", "最高不超过30万元：300000元"})},
      {"bankruptcy a fen below: the half of 599999.99995 shows as the cap",
       {.item = Bankruptcy, .firstAmount = "111639999.99"},
       {{"申请费", 30'000'000}},
       "第十四条第（六）项",
       allBandsAnd(
           "超过2000万元的部分：91639999.99元×0.5%=458199.99995元",
           {"合计：599999.99995元，计600000元",
            "减半：599999.99995元÷2=299999.999975元，计300000元", "最高不超过30万元：300000元"})},
      {"bankruptcy four yuan below: a fen under the cap",
       {.item = Bankruptcy, .firstAmount = "111639996"},
       {{"申请费", 29'999'999}},
       "第十四条第（六）项",
       allBandsAnd("超过2000万元的部分：91639996元×0.5%=458199.98元",
                   {"合计：599999.98元", "减半：599999.98元÷2=299999.99元"})},
      {"bankruptcy on 200,000,000: capped",
       {.item = Bankruptcy, .firstAmount = "200000000"},
       {{"申请费", 30'000'000}},
       "第十四条第（六）项",
       allBandsAnd(
           "超过2000万元的部分：180000000元×0.5%=900000元",
           {"合计：1041800元", "减半：1041800元÷2=520900元", "最高不超过30万元：300000元"})},
  };
  for (const Case& c : cases) expectShows(c);
}

TEST(OtherFeeResultTest, ChangedClaimFromTheFeesAsShown) {
  const Case cases[] = {
      {"raised from 100,000 to 150,000",
       {.item = ChangedClaim, .firstAmount = "100000", .secondAmount = "150000"},
       {{"原案件受理费", 230'000}, {"变更后案件受理费", 330'000}, {"应补交", 100'000}},
       "第二十一条第（一）项",
       {"原诉讼请求金额100000元：案件受理费2300元", "变更后金额150000元：案件受理费3300元",
        "应补交：3300元－2300元=1000元"}},
      {"lowered from 150,000 to 80,000",
       {.item = ChangedClaim, .firstAmount = "150000", .secondAmount = "80000"},
       {{"原案件受理费", 330'000}, {"变更后案件受理费", 180'000}, {"应退还", 150'000}},
       "第二十一条第（二）项、第三十五条",
       {"原诉讼请求金额150000元：案件受理费3300元", "变更后金额80000元：案件受理费1800元",
        "法庭调查终结前提出减少的，应退还：3300元－1800元=1500元（第二十一条第（二）项）",
        "法庭调查终结后提出减少的，不予退还，减少部分的案件受理费1500元由变更诉讼请求的当事人负担"
        "（第三十五条）"}},
      {"fees on half fen: 50.13 − 50.04, not 50.125 − 50.045",
       {.item = ChangedClaim, .firstAmount = "10001.8", .secondAmount = "10005"},
       {{"原案件受理费", 5'004}, {"变更后案件受理费", 5'013}, {"应补交", 9}},
       "第二十一条第（一）项",
       {"原诉讼请求金额10001.8元：案件受理费50.04元", "变更后金额10005元：案件受理费50.13元",
        "应补交：50.13元－50.04元=0.09元"}},
      {"within the first band nothing changes",
       {.item = ChangedClaim, .firstAmount = "5000", .secondAmount = "9000"},
       {{"原案件受理费", 5'000}, {"变更后案件受理费", 5'000}, {"应补交", 0}},
       "第二十一条第（一）项",
       {"原诉讼请求金额5000元：案件受理费50元", "变更后金额9000元：案件受理费50元",
        "应补交：50元－50元=0元"}},
  };
  for (const Case& c : cases) expectShows(c);
}

const std::string kByProportion =
    "部分支持的，负担数额由人民法院决定（第二十九条第二款）；此处按支持金额的比例分担（实务）";

TEST(OtherFeeResultTest, SharesAndTheJudgmentSentence) {
  const Lines bands150000 = {kFirstBand, kSecondBandWhole,
                             "超过10万元至20万元的部分：50000元×2%=1000元", "合计：3300元"};
  auto with = [](Lines lines, const Lines& more) {
    lines.insert(lines.end(), more.begin(), more.end());
    return lines;
  };
  const Case cases[] = {
      {"two thirds upheld",
       {.item = Shares, .firstAmount = "150000", .secondAmount = "100000"},
       {{"案件受理费", 330'000}, {"原告负担", 110'000}, {"被告负担", 220'000}},
       "第二十九条第二款",
       with(bands150000, {"被告负担：3300元×100000÷150000=2200元",
                          "原告负担：3300元－2200元=1100元", kByProportion}),
       "案件受理费3300元，由原告负担1100元，被告负担2200元。"},
      {"two thirds upheld, the fee halved",
       {.item = Shares, .firstAmount = "150000", .secondAmount = "100000", .halved = true},
       {{"减半收取", 165'000}, {"原告负担", 55'000}, {"被告负担", 110'000}},
       "第十六条、第二十九条第二款",
       with(bands150000, {"减半：3300元÷2=1650元", "被告负担：1650元×100000÷150000=1100元",
                          "原告负担：1650元－1100元=550元", kByProportion}),
       "案件受理费3300元，减半收取计1650元，由原告负担550元，被告负担1100元。"},
      {"a third upheld: the defendant's share rounded, the plaintiff's the rest",
       {.item = Shares, .firstAmount = "9000", .secondAmount = "3000"},
       {{"案件受理费", 5'000}, {"原告负担", 3'333}, {"被告负担", 1'667}},
       "第二十九条第二款",
       {kFirstBand, "合计：50元", "被告负担：50元×3000÷9000≈16.67元（四舍五入到分）",
        "原告负担：50元－16.67元=33.33元", kByProportion},
       "案件受理费50元，由原告负担33.33元，被告负担16.67元。"},
      {"nothing upheld: the plaintiff loses",
       {.item = Shares, .firstAmount = "150000", .secondAmount = "0"},
       {{"案件受理费", 330'000}, {"原告负担", 330'000}, {"被告负担", 0}},
       "第二十九条第一款",
       with(bands150000, {"被告负担：3300元×0÷150000=0元", "原告负担：3300元－0元=3300元"}),
       "案件受理费3300元，由原告负担。"},
      {"everything upheld: the defendant loses, the halved fee",
       {.item = Shares, .firstAmount = "150000", .secondAmount = "150000.00", .halved = true},
       {{"减半收取", 165'000}, {"原告负担", 0}, {"被告负担", 165'000}},
       "第十六条、第二十九条第一款",
       with(bands150000, {"减半：3300元÷2=1650元", "被告负担：1650元×150000÷150000=1650元",
                          "原告负担：1650元－1650元=0元"}),
       "案件受理费3300元，减半收取计1650元，由被告负担。"},
      {"shares of the fee as shown (50.04), not of the band sum",
       {.item = Shares, .firstAmount = "10001.80", .secondAmount = "5000.90"},
       {{"案件受理费", 5'004}, {"原告负担", 2'502}, {"被告负担", 2'502}},
       "第二十九条第二款",
       {kFirstBand, "超过1万元至10万元的部分：1.8元×2.5%=0.045元", "合计：50.045元，计50.04元",
        "被告负担：50.04元×5000.9÷10001.8=25.02元", "原告负担：50.04元－25.02元=25.02元",
        kByProportion},
       "案件受理费50.04元，由原告负担25.02元，被告负担25.02元。"},
  };
  for (const Case& c : cases) expectShows(c);
}

// Several defendants, a counterclaim and the prepaid clause: the paragraph a
// judgment, a ruling or a mediation document carries, or what is wrong.
TEST(OtherFeeResultTest, SeveralDefendantsCounterclaimAndPrepaidClause) {
  struct ParagraphCase {
    const char* why;
    std::string claimed, upheld;
    CostsParagraphInput costs;
    std::string judgment;  // or the error
    std::string clause = "";
  };
  using S = DefendantSplit;
  using P = PrepaidClause;
  using O = CostsOutcome;
  // clang-format off
  const ParagraphCase cases[] = {
      {"two defendants by the amounts upheld against each", "150000", "100000",
       {.defendants = "张三、李四", .split = S::ByAmountUpheld, .splitFigures = "60000、40000"},
       "案件受理费3300元，由原告负担1100元，被告张三负担1320元，被告李四负担880元。"},
      {"a ratio typed, the fen left over to the larger remainder", "150000", "150000",
       {.preservationFee = "1520.01", .defendants = "张三、李四", .split = S::ByRatio, .splitFigures = "3:2"},
       "案件受理费3300元，由被告张三负担1980元，被告李四负担1320元；财产保全费1520.01元，由被告张三负担912.01元，被告李四负担608元。"},
      {"a ratio in percent, full-width", "150000", "150000",
       {.defendants = "张三、李四", .split = S::ByRatio, .splitFigures = "６０％、４０％"},
       "案件受理费3300元，由被告张三负担1980元，被告李四负担1320元。"},
      {"jointly", "150000", "150000",
       {.defendants = "张三、李四", .split = S::Jointly},
       "案件受理费3300元，由被告张三、李四共同负担。"},
      {"one defendant: the split says nothing", "150000", "150000",
       {.defendants = "张三", .split = S::ByRatio, .splitFigures = ""},
       "案件受理费3300元，由被告张三负担。"},
      {"one defendant jointly is that defendant, in the clause too", "150000", "150000",
       {.defendants = "张三", .split = S::Jointly, .prepaid = P::DefendantPaysCourt},
       "案件受理费3300元，由被告张三负担。被告张三应负担部分于本判决生效之日起七日内向本院交纳。",
       "被告张三应负担部分于本判决生效之日起七日内向本院交纳。"},
      {"a counterclaim's own fee, halved, shared by what of it was upheld", "150000", "100000",
       {.counterclaim = "50000", .counterclaimUpheld = "10000"},
       "本诉案件受理费3300元，由原告（反诉被告）负担1100元，被告（反诉原告）负担2200元；反诉案件受理费1050元，减半收取计525元，由原告（反诉被告）负担105元，被告（反诉原告）负担420元。"},
      {"a counterclaim dismissed, the claim upheld: each side bears one fee", "150000", "150000",
       {.counterclaim = "50000", .counterclaimUpheld = "0"},
       "本诉案件受理费3300元、反诉案件受理费减半收取计525元，由被告（反诉原告）负担。"},
      {"the defendant pays the court", "150000", "100000",
       {.prepaid = P::DefendantPaysCourt},
       "案件受理费3300元，由原告负担1100元，被告负担2200元。被告应负担部分于本判决生效之日起七日内向本院交纳。",
       "被告应负担部分于本判决生效之日起七日内向本院交纳。"},
      {"mediation: the half not charged refunded", "150000", "",
       {.outcome = O::MediationDefendantBears, .prepaid = P::RefundOfHalf},
       "案件受理费3300元，减半收取计1650元，由被告负担。本院退还原告预交的案件受理费1650元。",
       "本院退还原告预交的案件受理费1650元。"},
      {"mediation: the mediation document, not a judgment", "150000", "",
       {.outcome = O::MediationDefendantBears, .prepaid = P::DefendantPaysPlaintiff},
       "案件受理费3300元，减半收取计1650元，由被告负担。原告已预交，被告应负担部分于本调解书生效之日起七日内迳付原告。",
       "原告已预交，被告应负担部分于本调解书生效之日起七日内迳付原告。"},
      {"withdrawal: nothing for the defendant to pay", "150000", "",
       {.outcome = O::Withdrawal, .prepaid = P::DefendantPaysPlaintiff},
       "案件受理费3300元，减半收取计1650元，由原告负担。原告已预交。", "原告已预交。"},
      {"a full fee has no half to refund", "150000", "150000",
       {.prepaid = P::RefundOfHalf}, "案件受理费3300元，由被告负担。"},
      {"the clause as typed, trimmed", "150000", "150000",
       {.prepaid = P::Typed, .typedClause = "  原告已预交3300元，被告迳付原告。 "},
       "案件受理费3300元，由被告负担。原告已预交3300元，被告迳付原告。",
       "原告已预交3300元，被告迳付原告。"},
      {"the second instance's parties in the clause", "150000", "",
       {.plaintiffs = "甲公司", .outcome = O::SecondInstanceAppealDismissed, .prepaid = P::DefendantPaysPlaintiff},
       "二审案件受理费3300元，由上诉人甲公司负担。上诉人甲公司已预交。", "上诉人甲公司已预交。"},
  };
  const ParagraphCase refused[] = {
      {"a figure short", "150000", "100000",
       {.defendants = "张三、李四", .split = S::ByRatio, .splitFigures = "1"},
       "各被告分担比例应有2项，与被告人数相同"},
      {"amounts that do not add up to the amount upheld", "150000", "100000",
       {.defendants = "张三、李四", .split = S::ByAmountUpheld, .splitFigures = "60000、30000"},
       "各被告支持金额之和90000元与判决支持金额100000元不符"},
      {"a ratio of nothing", "150000", "100000",
       {.defendants = "张三、李四", .split = S::ByRatio, .splitFigures = "0、0"},
       "各被告分担比例不能都为0"},
      {"a strange character in the ratio", "150000", "100000",
       {.defendants = "张三、李四", .split = S::ByRatio, .splitFigures = "3比2"},
       "各被告分担比例中有无法识别的字符“比”"},
      {"the counterclaim upheld beyond its amount", "150000", "100000",
       {.counterclaim = "50000", .counterclaimUpheld = "50000.01"},
       "反诉支持金额不能大于反诉请求金额"},
      {"the counterclaim's amount upheld still empty", "150000", "100000",
       {.counterclaim = "50000"}, "请输入反诉支持金额"},
  };
  // clang-format on
  for (const ParagraphCase& c : cases) {
    const OtherFeeResult result = evaluateOtherFee(
        {.item = Shares, .firstAmount = c.claimed, .secondAmount = c.upheld, .costs = c.costs});
    EXPECT_EQ(result.error, "") << c.why;
    EXPECT_EQ(result.judgment, c.judgment) << c.why;
    EXPECT_EQ(result.prepaidClause, c.clause) << c.why;
  }
  for (const ParagraphCase& c : refused) {
    const OtherFeeResult result = evaluateOtherFee(
        {.item = Shares, .firstAmount = c.claimed, .secondAmount = c.upheld, .costs = c.costs});
    EXPECT_EQ(result.error, c.judgment) << c.why;
    EXPECT_EQ(result.judgment, "") << c.why;
  }
  // Several defendants: the third paragraph, in the basis and the working.
  const OtherFeeResult several = evaluateOtherFee(
      {.item = Shares,
       .firstAmount = "150000",
       .secondAmount = "100000",
       .costs = {.defendants = "张三、李四", .split = S::ByRatio, .splitFigures = "3:2"}});
  EXPECT_EQ(several.basis, kMeasures + "第二十九条第二款、第三款");
  EXPECT_EQ(several.working.back(),
            "共同诉讼当事人败诉的，由人民法院根据其对诉讼标的的利害关系决定各自负担的数额（第二十"
            "九条第三款）；此处多名被告按输入的比例分担，各份额精确到分，合计等于该项费用（实务）");
  // The counterclaim's working and basis.
  const OtherFeeResult counterclaim =
      evaluateOtherFee({.item = Shares,
                        .firstAmount = "150000",
                        .secondAmount = "100000",
                        .costs = {.counterclaim = "50000", .counterclaimUpheld = "10000"}});
  EXPECT_EQ(counterclaim.basis, kMeasures + "第十八条、第二十九条第二款");
  EXPECT_NE(std::find(counterclaim.working.begin(), counterclaim.working.end(),
                      "反诉案件受理费：按反诉请求金额50000元计算1050元，减半交纳525元（第十八条）；"
                      "本诉的案件受理费不因此减半"),
            counterclaim.working.end());
}

TEST(OtherFeeResultTest, FixedFeesAndRanges) {
  const std::string province = "，省、自治区、直辖市人民政府可以在此幅度内制定具体交纳标准";
  const Case cases[] = {
      {"a labour dispute",
       {.item = LabourDispute},
       {{"案件受理费", 1'000}},
       "第十三条第（四）项",
       {}},
      {"a general average adjustment",
       {.item = GeneralAverageAdjustment},
       {{"申请费", 100'000}},
       "第十四条第（七）项第5目",
       {}},
      {"fields are not read where the item has none",
       {.item = PublicSummons, .firstAmount = "abc", .secondAmount = "-1"},
       {{"申请费", 10'000}},
       "第十四条第（四）项",
       {}},
      {"a jurisdiction objection: a range for the province",
       {.item = JurisdictionObjection},
       {},
       "第十三条第（六）项、第十三条第二款",
       {},
       "",
       "50元至100元" + province},
      {"a maritime injunction: a range the Measures leave to no one",
       {.item = MaritimeInjunction},
       {},
       "第十四条第（七）项第2目",
       {},
       "",
       "1000元至5000元"},
      {"the liability limitation fund: ten thousand written as the Measures do",
       {.item = LiabilityLimitationFund},
       {},
       "第十四条第（七）项第1目",
       {},
       "",
       "1000元至1万元"},
  };
  for (const Case& c : cases) expectShows(c);
}

TEST(OtherFeeResultTest, ExecutionPreservationAndThePaymentOrder) {
  const Case cases[] = {
      {"execution of 150,000",
       {.item = ExecutionWithAmount, .firstAmount = "150000"},
       {{"申请费", 215'000}},
       "第十四条第（一）项第2目",
       {kFirstBand, "超过1万元至50万元的部分：140000元×1.5%=2100元", "合计：2150元"}},
      {"preservation without a property amount",
       {.item = Preservation},
       {{"申请费", 3'000}},
       "第十四条第（二）项",
       {"不涉及财产数额：每件30元"}},
      {"preservation above the cap: the total to the fen, then the cap",
       {.item = Preservation, .firstAmount = "2000000"},
       {{"申请费", 500'000}},
       "第十四条第（二）项",
       {"不超过1000元：30元", "超过1000元至10万元的部分：99000元×1%=990元",
        "超过10万元的部分：1900000元×0.5%=9500元", "合计：10520元", "最多不超过5000元：5000元"}},
      {"a payment order: a third, exact",
       {.item = PaymentOrder, .firstAmount = "150000"},
       {{"申请费", 110'000}},
       "第十四条第（三）项",
       {kFirstBand, kSecondBandWhole, "超过10万元至20万元的部分：50000元×2%=1000元", "合计：3300元",
        "支付令：3300元÷3=1100元"}},
      {"a payment order: a third, to the fen",
       {.item = PaymentOrder, .firstAmount = "5000"},
       {{"申请费", 1'667}},
       "第十四条第（三）项",
       {kFirstBand, "合计：50元", "支付令：50元÷3≈16.67元"}},
  };
  for (const Case& c : cases) expectShows(c);
}

TEST(OtherFeeResultTest, BadInputShowsOnlyWhatIsWrong) {
  struct ErrorCase {
    const char* why;
    OtherFeeInput input;
    std::string error;
  };
  const ErrorCase cases[] = {
      {"an empty field", {.item = PropertyCase, .firstAmount = ""}, "请输入诉讼请求金额"},
      {"blanks are no amount", {.item = PropertyCase, .firstAmount = "  "}, "诉讼请求金额填写有误"},
      {"not a number", {.item = PropertyCase, .firstAmount = "1,000"}, "诉讼请求金额填写有误"},
      {"negative", {.item = Appeal, .firstAmount = "-5"}, "上诉请求金额不能为负数"},
      {"a claim of 0", {.item = PropertyCase, .firstAmount = "0.00"}, "诉讼请求金额不能为0"},
      {"a part of a fen", {.item = Retrial, .firstAmount = "1.005"}, "再审请求金额只能精确到分"},
      {"above 10^13 yuan",
       {.item = Bankruptcy, .firstAmount = "1e14"},
       "破产财产总额不能超过十万亿元"},
      {"the first field first",
       {.item = Shares, .firstAmount = "", .secondAmount = "x"},
       "请输入诉讼请求金额"},
      {"the second field empty",
       {.item = Shares, .firstAmount = "150000", .secondAmount = ""},
       "请输入判决支持金额"},
      {"upheld above claimed",
       {.item = Shares, .firstAmount = "100000", .secondAmount = "100000.01"},
       "判决支持金额不能大于诉讼请求金额"},
      {"a claim of 0 with nothing upheld",
       {.item = Shares, .firstAmount = "0", .secondAmount = "0"},
       "诉讼请求金额不能为0"},
      {"upheld negative",
       {.item = Shares, .firstAmount = "100", .secondAmount = "-1"},
       "判决支持金额不能为负数"},
      {"a claim changed to the same amount",
       {.item = ChangedClaim, .firstAmount = "100", .secondAmount = "1e2"},
       "变更后金额与原诉讼请求金额相同"},
      {"a claim changed to 0",
       {.item = ChangedClaim, .firstAmount = "100", .secondAmount = "0"},
       "变更后金额不能为0"},
  };
  for (const ErrorCase& c : cases) {
    const OtherFeeResult result = evaluateOtherFee(c.input);
    EXPECT_EQ(result.error, c.error) << c.why;
    EXPECT_TRUE(result.figures.empty() && result.range.empty() && result.basis.empty() &&
                result.working.empty() && result.judgment.empty())
        << c.why << ": nothing but the error";
  }
}

// The fees the fee tabs also show render through their double, so both
// renderings are theirs; a derived figure renders its fen.
TEST(OtherFeeResultTest, FiguresRenderLikeTheFeeTabs) {
  const OtherFeeResult fee =
      evaluateOtherFee({.item = SimplifiedProcedure, .firstAmount = "10005"});
  ASSERT_EQ(fee.figures.size(), 2u);
  const double full = PropertyCaseFee(10'005);
  EXPECT_EQ(renderedFigure(fee.figures[0], 0, "."), DecimalAmountText(full));
  EXPECT_EQ(renderedFigure(fee.figures[0], 1, "."), ChineseAmountText(full));
  EXPECT_EQ(renderedFigure(fee.figures[1], 0, ","), DecimalAmountText(full * 0.5, ","));
  EXPECT_EQ(renderedFigure(fee.figures[1], 1, "."), ChineseAmountText(full * 0.5));

  const OtherFeeResult change =
      evaluateOtherFee({.item = ChangedClaim, .firstAmount = "10001.8", .secondAmount = "10005"});
  ASSERT_EQ(change.figures.size(), 3u);
  EXPECT_EQ(renderedFigure(change.figures[2], 0, "."), "0.09");
  EXPECT_EQ(renderedFigure(change.figures[2], 1, "."), "零元九分");
  const OtherFeeResult shares =
      evaluateOtherFee({.item = Shares, .firstAmount = "9000", .secondAmount = "3000"});
  ASSERT_EQ(shares.figures.size(), 3u);
  EXPECT_EQ(renderedFigure(shares.figures[1], 1, "."), "三十三元三角三分");
  EXPECT_EQ(renderedFigure(shares.figures[2], 0, "."), "16.67");
}

// Whatever the amounts, the two shares add up to the fee shared, and the
// sentence names the same figures.
TEST(OtherFeeResultTest, SharesAlwaysAddUpToTheFee) {
  std::mt19937_64 random(29);
  for (int i = 0; i < 20'000; ++i) {
    const std::uint64_t claimed = 1 + (random() >> (random() % 63)) % 1'000'000'000'000'000u;
    const std::uint64_t upheld = random() % (claimed + 1);
    const std::string claimedText = std::to_string(claimed) + "e-2";
    const std::string upheldText = std::to_string(upheld) + "e-2";
    const OtherFeeResult result = evaluateOtherFee({.item = Shares,
                                                    .firstAmount = claimedText,
                                                    .secondAmount = upheldText,
                                                    .halved = i % 2 == 0});
    ASSERT_EQ(result.error, "") << claimedText << " " << upheldText;
    ASSERT_EQ(result.figures.size(), 3u);
    ASSERT_EQ(result.figures[1].fen + result.figures[2].fen, result.figures[0].fen)
        << claimedText << " " << upheldText;
    ASSERT_GE(result.figures[1].fen, 0);
    ASSERT_GE(result.figures[2].fen, 0);
    // A share that is the whole fee or nothing is said without an amount.
    if (result.figures[2].fen != 0 && result.figures[1].fen != 0) {
      ASSERT_NE(result.judgment.find("被告负担" + judgmentYuanText(result.figures[2].fen) + "元"),
                std::string::npos)
          << result.judgment;
    }
  }
}

}  // namespace
}  // namespace kelmora
