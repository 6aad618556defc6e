#include "pages/other_fee_result.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/amount_texts.h"
#include "core/exact_amount.h"
#include "core/fee_schedules.h"
#include "core/fee_working.h"
#include "core/utf8.h"

namespace kelmora {
namespace {

// The first field of the costs paragraph in the second instance.
constexpr std::string_view kAppealAmount = "上诉请求金额";
// A counterclaim's fields in the costs paragraph.
constexpr std::string_view kCounterclaimAmount = "反诉请求金额";
constexpr std::string_view kCounterclaimUpheld = "反诉支持金额";
// Amounts or parts of a ratio for several defendants add up to at most this.
constexpr std::int64_t kMaximumSplitTotalFen = std::int64_t{1} << 62;

// Article 14 (6): the bankruptcy fee is at most 300,000 yuan.
constexpr std::int64_t kBankruptcyCapYuan = 300'000;

// "50元", "1万元", "2000万元": whole ten-thousands as the Measures write them.
std::string yuanBoundText(std::int64_t yuan) {
  if (yuan != 0 && yuan % 10'000 == 0) {
    return std::to_string(yuan / 10'000) + "万元";
  }
  return std::to_string(yuan) + "元";
}

// The characters an amount is written with: digits, blanks, sign, point or
// comma, exponent. Another one is named in the error.
bool amountCharacter(char32_t c) {
  return (c >= '0' && c <= '9') || c == ' ' || c == '\t' || c == '+' || c == '-' || c == '.' ||
         c == ',' || c == 'e' || c == 'E';
}

// The first character of the text that no amount is written with; empty when
// there is none.
std::string strangeCharacter(std::string_view text, std::string_view decimalSymbol) {
  for (std::size_t at = 0; at < text.size();) {
    const Utf8Character c = decodeUtf8(text, at);
    const std::size_t length = c.length == 0 ? 1 : c.length;
    const std::string_view bytes = text.substr(at, length);
    if (c.length == 0 || (!amountCharacter(c.code) && bytes != decimalSymbol)) {
      return c.length == 0 ? std::string("?") : std::string(bytes);
    }
    at += length;
  }
  return {};
}

// A typed amount of one field, or what is wrong with it.
struct FieldReading {
  std::optional<ExactAmount> amount;  // none: an optional field left empty
  std::string error;
  bool prompt = false;
};

FieldReading readField(std::string_view label, std::string_view typed,
                       std::string_view decimalSymbol, bool zeroAllowed, bool optional) {
  FieldReading reading;
  const std::string name(label);
  if (typed.empty()) {
    if (!optional) {
      reading.error = "请输入" + name;
      reading.prompt = true;
    }
    return reading;
  }
  const std::string text = halfWidthDigits(typed);
  const ExactAmount amount = readExactAmount(text, decimalSymbol);
  switch (amount.problem) {
    case AmountProblem::None:
      if (amount.fen == 0 && !zeroAllowed) {
        reading.error = name + "不能为0";
      }
      break;
    case AmountProblem::NotANumber: {
      const std::string strange = strangeCharacter(text, decimalSymbol);
      reading.error =
          strange.empty() ? name + "填写有误" : name + "中有无法识别的字符“" + strange + "”";
      break;
    }
    case AmountProblem::Negative:
      reading.error = name + "不能为负数";
      break;
    case AmountProblem::TooLarge:
      reading.error = name + "不能超过十万亿元";
      break;
    case AmountProblem::FinerThanFen:
      reading.error = name + "只能精确到分";
      break;
  }
  if (reading.error.empty()) reading.amount = amount;
  return reading;
}

// The parties' names typed into one field: "张三、李四" is two.
std::vector<std::string> namesOf(std::string_view typed) {
  std::vector<std::string> names;
  std::string name;
  const auto flush = [&] {
    const std::size_t first = name.find_first_not_of(' ');
    if (first != std::string::npos) {
      names.push_back(name.substr(first, name.find_last_not_of(' ') + 1 - first));
    }
    name.clear();
  };
  for (std::size_t at = 0; at < typed.size();) {
    const Utf8Character c = decodeUtf8(typed, at);
    const std::size_t length = c.length == 0 ? 1 : c.length;
    if (c.code == U'、' || c.code == U'，' || c.code == ',' || c.code == U'；' || c.code == ';') {
      flush();
    } else {
      name += typed.substr(at, length);
    }
    at += length;
  }
  flush();
  return names;
}

// One fee of the paragraph and the share of each party in it.
struct ParagraphFee {
  std::string text;       // 案件受理费3300元, 案件受理费3300元，减半收取计1650元
  std::string shortText;  // the same in a list: 案件受理费减半收取计1650元
  std::int64_t fen = 0;
  std::vector<std::int64_t> shares;  // the plaintiffs' first, then each defendant's
};

// Builds the result of one evaluation.
class Evaluation {
 public:
  Evaluation(const OtherFeeInput& input, const OtherFeeItemInfo& info)
      : input_(input),
        info_(info),
        separator_(input.decimalSymbol),
        halved_(input.halved && info.offersHalving) {
    result_.basis = itemBasis(info);
  }

  OtherFeeResult run() {
    switch (info_.kind) {
      case OtherFeeKind::Fixed:
        fixed();
        break;
      case OtherFeeKind::Range:
        range();
        break;
      case OtherFeeKind::PropertyFee:
        if (const auto amount = field(0, false)) propertyFee(*amount);
        break;
      case OtherFeeKind::HalvedPropertyFee:
        if (const auto amount = field(0, false)) halvedPropertyFee(*amount);
        break;
      case OtherFeeKind::Bankruptcy:
        if (const auto amount = field(0, false)) bankruptcy(*amount);
        break;
      case OtherFeeKind::ExecutionFee:
        if (const auto amount = field(0, false)) execution(*amount);
        break;
      case OtherFeeKind::PreservationFee:
        preservation();
        break;
      case OtherFeeKind::PaymentOrderFee:
        if (const auto amount = field(0, false)) paymentOrder(*amount);
        break;
      case OtherFeeKind::ChangedClaim:
        changedClaim();
        break;
      case OtherFeeKind::Shares:
        shares();
        break;
    }
    if (!result_.error.empty()) {
      OtherFeeResult failed;
      failed.error = std::move(result_.error);
      failed.errorIsPrompt = result_.errorIsPrompt;
      return failed;
    }
    return std::move(result_);
  }

 private:
  std::optional<ExactAmount> read(std::string_view label, std::string_view text, bool zeroAllowed,
                                  bool optional, bool* empty = nullptr) {
    if (!result_.error.empty()) return std::nullopt;
    FieldReading reading = readField(label, text, input_.decimalSymbol, zeroAllowed, optional);
    if (!reading.error.empty()) {
      result_.error = std::move(reading.error);
      result_.errorIsPrompt = reading.prompt;
      return std::nullopt;
    }
    if (empty != nullptr) *empty = !reading.amount.has_value();
    return reading.amount;
  }
  std::optional<ExactAmount> field(int index, bool zeroAllowed) {
    const std::string_view text = index == 0 ? input_.firstAmount : input_.secondAmount;
    return read(info_.fields[static_cast<std::size_t>(index)], text, zeroAllowed, false);
  }

  std::string yuan(FineAmount amount) const { return yuanText(amount, separator_) + "元"; }
  std::string yuanOf(std::int64_t fen) const { return yuanTextOfFen(fen, separator_) + "元"; }
  std::string judgmentYuan(std::int64_t fen) const {
    return judgmentYuanText(fen, separator_) + "元";
  }

  void figure(std::string caption, std::int64_t fen, std::optional<double> feeTabValue = {}) {
    result_.figures.push_back({std::move(caption), fen, feeTabValue});
  }
  void line(std::string text) { result_.working.push_back(std::move(text)); }

  // An exact value and, where it is not the fen shown, that fen too: the
  // screen never hides a digit nor disagrees with the fee tabs.
  std::string exactAndShown(FineAmount exact, std::int64_t shownFen) const {
    std::string text = yuan(exact);
    if (exact != FineAmount::ofFen(shownFen)) {
      text += "，计" + yuanOf(shownFen);
    }
    return text;
  }

  // A halved case acceptance fee: the basis names the ground, the working
  // says it and that grounds do not add up.
  void halvingGround() {
    const HalvingReasonInfo& reason = halvingReason(input_.halvingReason);
    result_.basis += "、" + std::string(reason.article);
    line("减半事由：" + std::string(reason.label));
    if (input_.halvingReason == HalvingReason::CounterclaimOrThirdParty) {
      line("反诉、第三人的请求分别减半交纳，本诉的案件受理费不因此减半");
    }
    line(std::string(kHalvedOnceLine));
  }

  void fixed() {
    const std::int64_t fen = info_.lowestYuan * 100;
    figure(std::string(info_.feeName), fen);
    if (!halved_) return;
    line("减半：" + yuanOf(fen) + "÷2=" + yuanOf(fen / 2));
    figure("减半交纳", fen / 2);
    halvingGround();
  }

  void range() {
    std::int64_t lowest = info_.lowestYuan * 100;
    std::int64_t highest = info_.highestYuan * 100;
    if (halved_) {
      lowest /= 2;
      highest /= 2;
      result_.range = "减半交纳：" + yuanOf(lowest) + "至" + yuanOf(highest) + "（全额" +
                      yuanBoundText(info_.lowestYuan) + "至" + yuanBoundText(info_.highestYuan) +
                      "）";
    } else {
      result_.range = yuanBoundText(info_.lowestYuan) + "至" + yuanBoundText(info_.highestYuan);
    }
    if (info_.provinceSetsFee) {
      result_.range += "，省、自治区、直辖市人民政府可以在此幅度内制定具体交纳标准";
      result_.basis += "、第十三条第二款";
    }
    for (std::string_view note = info_.note; !note.empty();) {
      const std::size_t end = note.find('\n');
      line(std::string(note.substr(0, end)));
      note = end == std::string_view::npos ? std::string_view() : note.substr(end + 1);
    }
    if (halved_) halvingGround();
  }

  // The bands of a schedule and their exact sum, beside the fee the fee tabs
  // show for the same text.
  FineAmount scheduleLines(std::span<const FeeBand> bands, const ExactAmount& amount,
                           std::int64_t shownFen) {
    const PropertyFeeWorking working = scheduleWorking(bands, amount.fen);
    for (const PropertyBandLine& band : working.lines) {
      const FeeBand& bounds = band.band;
      std::string text =
          bounds.aboveYuan == 0 ? "不超过" : "超过" + yuanBoundText(bounds.aboveYuan);
      if (bounds.upToYuan) {
        text += (bounds.aboveYuan == 0 ? "" : "至") + yuanBoundText(*bounds.upToYuan);
      }
      if (bounds.rate.numerator == 0) {
        // The first band: a fee per case, "不超过1万元：50元".
        line(text + "：" + yuan(band.value));
        continue;
      }
      text += "的部分：";
      if (bounds.perCaseYuan != 0) text += yuanBoundText(bounds.perCaseYuan) + "+";
      text += yuanOf(band.partFen) + "×" + percentText(bounds.rate, separator_) + "=" +
              yuan(band.value);
      line(std::move(text));
    }
    line("合计：" + exactAndShown(working.sum, shownFen));
    return working.sum;
  }
  FineAmount propertyWorking(const ExactAmount& amount, double fee) {
    return scheduleLines(kPropertyCaseBands, amount, feeFen(fee));
  }

  // Half of the fee as the case fee tab halves it: half of its double.
  double halving(FineAmount sum, double fee) {
    const double half = fee * 0.5;
    line("减半：" + yuan(sum) + "÷2=" + exactAndShown(halfOf(sum), feeFen(half)));
    return half;
  }

  void propertyFee(const ExactAmount& amount) {
    const double fee = PropertyCaseFee(amount.value);
    const FineAmount sum = propertyWorking(amount, fee);
    figure(std::string(info_.feeName), feeFen(fee), fee);
    if (!halved_) return;
    const double half = halving(sum, fee);
    figure("减半交纳", feeFen(half), half);
    halvingGround();
  }

  void halvedPropertyFee(const ExactAmount& amount) {
    const double fee = PropertyCaseFee(amount.value);
    const double half = halving(propertyWorking(amount, fee), fee);
    figure(std::string(info_.feeName), feeFen(fee), fee);
    figure("减半交纳", feeFen(half), half);
    if (info_.item == OtherFeeItem::CounterclaimHeardTogether) {
      line("本诉的案件受理费不因此减半");
    }
  }

  void bankruptcy(const ExactAmount& amount) {
    const double fee = PropertyCaseFee(amount.value);
    const double half = halving(propertyWorking(amount, fee), fee);
    const std::int64_t halfFen = feeFen(half);
    constexpr std::int64_t capFen = kBankruptcyCapYuan * 100;
    if (halfFen >= capFen) {
      line("最高不超过" + yuanBoundText(kBankruptcyCapYuan) + "：" + yuanOf(capFen));
      figure(std::string(info_.feeName), capFen);
    } else {
      figure(std::string(info_.feeName), halfFen, half);
    }
  }

  void execution(const ExactAmount& amount) {
    const double fee = ExecutionFee(amount.value);
    scheduleLines(kExecutionBands, amount, feeFen(fee));
    if (info_.item == OtherFeeItem::RepresentativeActionClaim) {
      line("按申请执行的标准交纳申请费，不再交纳案件受理费");
    }
    figure(std::string(info_.feeName), feeFen(fee), fee);
  }

  void preservation() {
    bool empty = false;
    const auto amount = read(info_.fields[0], input_.firstAmount, true, true, &empty);
    if (!result_.error.empty()) return;
    if (empty) {
      line("不涉及财产数额：每件30元");
      figure(std::string(info_.feeName), 3'000, PreservationFee(0));
      return;
    }
    const double fee = PreservationFee(amount->value);
    constexpr std::int64_t capFen = kPreservationCapYuan * 100;
    // Above the cap the total is shown to the fen, then the cap.
    const PropertyFeeWorking working = scheduleWorking(kPreservationBands, amount->fen);
    const bool capped = working.sum > FineAmount::ofFen(capFen);
    const std::int64_t roundedFen =
        (working.sum.units + FineAmount::kPerFen / 2) / FineAmount::kPerFen;
    scheduleLines(kPreservationBands, *amount, capped ? roundedFen : feeFen(fee));
    if (capped) {
      line("最多不超过" + yuanBoundText(kPreservationCapYuan) + "：" + yuanOf(capFen));
    }
    figure(std::string(info_.feeName), feeFen(fee), fee);
  }

  void paymentOrder(const ExactAmount& amount) {
    const double fee = PropertyCaseFee(amount.value);
    const FineAmount sum = propertyWorking(amount, fee);
    const double third = PaymentOrderFee(amount.value);
    const bool exact = sum.units % 3 == 0;
    line("支付令：" + yuan(sum) + "÷3" + (exact ? "=" + yuan(FineAmount{sum.units / 3}) : "") +
         (exact && FineAmount{sum.units / 3} == FineAmount::ofFen(feeFen(third))
              ? ""
              : "≈" + yuanOf(feeFen(third))));
    figure(std::string(info_.feeName), feeFen(third), third);
  }

  void changedClaim() {
    const auto before = field(0, false);
    const auto after = field(1, false);
    if (!before || !after) return;
    if (after->fen == before->fen) {
      result_.error = std::string(info_.fields[1]) + "与" + std::string(info_.fields[0]) + "相同";
      return;
    }
    double feeBefore = PropertyCaseFee(before->value);
    double feeAfter = PropertyCaseFee(after->value);
    line(std::string(info_.fields[0]) + yuanOf(before->fen) + "：案件受理费" +
         yuanOf(feeFen(feeBefore)));
    line(std::string(info_.fields[1]) + yuanOf(after->fen) + "：案件受理费" +
         yuanOf(feeFen(feeAfter)));
    if (halved_) {
      line("减半：" + yuanOf(feeFen(feeBefore)) + "÷2=" + yuanOf(feeFen(feeBefore * 0.5)) + "，" +
           yuanOf(feeFen(feeAfter)) + "÷2=" + yuanOf(feeFen(feeAfter * 0.5)));
      feeBefore *= 0.5;
      feeAfter *= 0.5;
    }
    const std::int64_t fenBefore = feeFen(feeBefore);
    const std::int64_t fenAfter = feeFen(feeAfter);
    figure(halved_ ? "原减半交纳" : "原案件受理费", fenBefore, feeBefore);
    figure(halved_ ? "变更后减半交纳" : "变更后案件受理费", fenAfter, feeAfter);
    // The amounts decide whether the claim grew, not the fees: a claim
    // lowered within one fee is a refund of 0.
    if (after->fen > before->fen) {
      result_.basis += "第（一）项";
      line("应补交：" + yuanOf(fenAfter) + "－" + yuanOf(fenBefore) + "=" +
           yuanOf(fenAfter - fenBefore));
      figure("应补交", fenAfter - fenBefore);
    } else {
      result_.basis += "第（二）项、第三十五条";
      line("法庭调查终结前提出减少的，应退还：" + yuanOf(fenBefore) + "－" + yuanOf(fenAfter) +
           "=" + yuanOf(fenBefore - fenAfter) + "（第二十一条第（二）项）");
      line("法庭调查终结后提出减少的，不予退还，减少部分的案件受理费" +
           yuanOf(fenBefore - fenAfter) + "由变更诉讼请求的当事人负担（第三十五条）");
      figure("应退还", fenBefore - fenAfter);
    }
    if (halved_) halvingGround();
  }

  // The parties of the paragraph: who can bear a fee, in the order of the
  // shares, and how the prepaid clause names each side.
  struct Parties {
    std::vector<std::string> bearers;  // the plaintiffs, then each defendant (or all jointly)
    std::string plaintiff;             // 原告王某
    std::string defendant;             // 被告张三, or 被告 for several
    std::size_t defendants = 1;        // how many shares the defendants' part is split in
    std::size_t named = 1;             // how many defendants there are
  };

  Parties partiesOf(const std::string& plaintiffRole, const std::string& defendantRole,
                    bool jointly) const {
    const CostsParagraphInput& costs = input_.costs;
    Parties parties;
    parties.plaintiff = plaintiffRole;
    const std::vector<std::string> plaintiffNames = namesOf(costs.plaintiffs);
    for (std::size_t i = 0; i < plaintiffNames.size(); ++i) {
      parties.plaintiff += (i == 0 ? "" : "、") + plaintiffNames[i];
    }
    parties.bearers.push_back(parties.plaintiff);
    const std::vector<std::string> defendantNames = namesOf(costs.defendants);
    parties.named = std::max<std::size_t>(defendantNames.size(), 1);
    if (defendantNames.empty()) {
      parties.bearers.push_back(defendantRole);
    } else if (jointly && defendantNames.size() > 1) {
      std::string all = defendantRole;
      for (std::size_t i = 0; i < defendantNames.size(); ++i) {
        all += (i == 0 ? "" : "、") + defendantNames[i];
      }
      parties.bearers.push_back(all + "共同");
    } else {
      for (const std::string& name : defendantNames)
        parties.bearers.push_back(defendantRole + name);
    }
    parties.defendants = parties.bearers.size() - 1;
    const bool joint = jointly && defendantNames.size() > 1;
    parties.defendant = parties.defendants == 1 && !joint ? parties.bearers[1] : defendantRole;
    return parties;
  }

  // The weights the defendants' part is split by: 1 each, or the figures
  // typed for them (amounts upheld in fen, or the parts of a ratio).
  std::optional<std::vector<std::int64_t>> splitWeights(std::size_t defendants,
                                                        const std::optional<ExactAmount>& upheld) {
    const CostsParagraphInput& costs = input_.costs;
    const bool byAmount = costs.split == DefendantSplit::ByAmountUpheld;
    if (defendants < 2 || (!byAmount && costs.split != DefendantSplit::ByRatio)) {
      return std::vector<std::int64_t>(defendants, 1);
    }
    const std::string label = byAmount ? "各被告支持金额" : "各被告分担比例";
    std::vector<std::string> pieces;
    std::string piece;
    const std::string text = halfWidthDigits(costs.splitFigures);
    for (std::size_t at = 0; at <= text.size();) {
      const Utf8Character c = at < text.size() ? decodeUtf8(text, at) : Utf8Character{};
      const std::size_t length = c.length == 0 ? 1 : c.length;
      const bool end = at >= text.size() || c.code == U'、' || c.code == U'，' || c.code == U'；' ||
                       c.code == ';' || c.code == U'：' || c.code == ':' || c.code == ' ' ||
                       c.code == U'\u3000' || (!byAmount && (c.code == '%' || c.code == U'％'));
      if (end) {
        if (!piece.empty()) pieces.push_back(std::move(piece));
        piece.clear();
      } else {
        piece += text.substr(at, length);
      }
      at += length;
    }
    if (pieces.empty()) {
      result_.error = "请输入" + label + "，按被告顺序以顿号分隔";
      result_.errorIsPrompt = true;
      return std::nullopt;
    }
    std::vector<std::int64_t> weights;
    std::int64_t total = 0;
    for (const std::string& one : pieces) {
      const auto amount = read(label, one, true, false);
      if (!amount) return std::nullopt;
      if (amount->fen > kMaximumSplitTotalFen - total) {
        result_.error = label + "过大";
        return std::nullopt;
      }
      total += amount->fen;
      weights.push_back(amount->fen);
    }
    // Each figure read first, so that a strange character is named rather
    // than miscounted.
    if (pieces.size() != defendants) {
      result_.error = label + "应有" + std::to_string(defendants) + "项，与被告人数相同";
      return std::nullopt;
    }
    if (total == 0) {
      result_.error = label + "不能都为0";
      return std::nullopt;
    }
    if (byAmount && upheld && total != upheld->fen) {
      result_.error = label + "之和" + yuanOf(total) + "与" + std::string(info_.fields[1]) +
                      yuanOf(upheld->fen) + "不符";
      return std::nullopt;
    }
    return weights;
  }

  // The fees of a case, who bears them, and the paragraph that says so.
  void shares() {
    const CostsParagraphInput& costs = input_.costs;
    const CostsOutcome outcome = costs.outcome;
    const bool secondInstance = outcome == CostsOutcome::SecondInstanceAppealDismissed;
    const bool byJudgment = outcome == CostsOutcome::JudgmentSharedByProportion ||
                            outcome == CostsOutcome::JudgmentFeeOnAmountUpheld;
    // The second instance's fee is on the amount of the appeal (Article 17).
    const auto claimed =
        read(secondInstance ? kAppealAmount : info_.fields[0], input_.firstAmount, false, false);
    std::optional<ExactAmount> upheld;
    if (byJudgment) upheld = field(1, true);
    bool noPreservation = true;
    bool noNotice = true;
    const auto preservation =
        read("财产保全费", costs.preservationFee, true, true, &noPreservation);
    const auto notice = read("公告费", costs.noticeFee, true, true, &noNotice);
    bool noCounterclaim = true;
    std::optional<ExactAmount> counterclaim;
    std::optional<ExactAmount> counterclaimUpheld;
    if (byJudgment) {
      counterclaim = read(kCounterclaimAmount, costs.counterclaim, false, true, &noCounterclaim);
      if (!noCounterclaim) {
        counterclaimUpheld = read(kCounterclaimUpheld, costs.counterclaimUpheld, true, false);
      }
    }
    if (!result_.error.empty()) return;
    if (byJudgment && upheld->fen > claimed->fen) {
      result_.error = std::string(info_.fields[1]) + "不能大于" + std::string(info_.fields[0]);
      return;
    }
    if (counterclaim && counterclaimUpheld->fen > counterclaim->fen) {
      result_.error =
          std::string(kCounterclaimUpheld) + "不能大于" + std::string(kCounterclaimAmount);
      return;
    }

    // The parties; with a counterclaim each also by its place in it.
    const bool withCounterclaim = counterclaim.has_value();
    const std::string plaintiffRole = secondInstance     ? "上诉人"
                                      : withCounterclaim ? "原告（反诉被告）"
                                                         : "原告";
    const std::string defendantRole = secondInstance     ? "被上诉人"
                                      : withCounterclaim ? "被告（反诉原告）"
                                                         : "被告";
    const bool jointly = costs.split == DefendantSplit::Jointly;
    const Parties parties = partiesOf(plaintiffRole, defendantRole, jointly);
    const auto weights = splitWeights(parties.defendants, upheld);
    if (!weights) return;

    // The case acceptance fee, halved where the Measures halve it: a
    // withdrawal or a mediation always (Article 15).
    const double fee = PropertyCaseFee(claimed->value);
    const FineAmount sum = propertyWorking(*claimed, fee);
    const std::int64_t fullFen = feeFen(fee);
    const bool halvedByOutcome = outcome == CostsOutcome::Withdrawal ||
                                 outcome == CostsOutcome::MediationDefendantBears ||
                                 outcome == CostsOutcome::MediationSharedEqually;
    const bool halved = halved_ || halvedByOutcome;
    const std::string caseFeeName = secondInstance     ? "二审案件受理费"
                                    : withCounterclaim ? "本诉案件受理费"
                                                       : "案件受理费";
    ParagraphFee caseFee;
    caseFee.fen = fullFen;
    caseFee.text = caseFeeName + judgmentYuan(fullFen);
    caseFee.shortText = caseFee.text;
    if (halved) {
      const double half = halving(sum, fee);
      caseFee.fen = feeFen(half);
      caseFee.text += "，减半收取计" + judgmentYuan(caseFee.fen);
      caseFee.shortText = caseFeeName + "减半收取计" + judgmentYuan(caseFee.fen);
      figure("减半收取", caseFee.fen, half);
    } else {
      figure(caseFeeName, fullFen, fee);
    }
    std::vector<ParagraphFee> fees{caseFee};

    // A counterclaim's own fee, halved (Article 18); the claim's is not.
    if (withCounterclaim) {
      const double counterclaimFee = PropertyCaseFee(counterclaim->value);
      const double half = counterclaimFee * 0.5;
      ParagraphFee own;
      own.fen = feeFen(half);
      own.text = "反诉案件受理费" + judgmentYuan(feeFen(counterclaimFee)) + "，减半收取计" +
                 judgmentYuan(own.fen);
      own.shortText = "反诉案件受理费减半收取计" + judgmentYuan(own.fen);
      line("反诉案件受理费：按" + std::string(kCounterclaimAmount) + yuanOf(counterclaim->fen) +
           "计算" + yuanOf(feeFen(counterclaimFee)) + "，减半交纳" + yuanOf(own.fen) +
           "（第十八条）；本诉的案件受理费不因此减半");
      fees.push_back(std::move(own));
    }
    const auto addFee = [&](std::string name, const std::optional<ExactAmount>& amount) {
      if (!amount || amount->fen == 0) return;
      fees.push_back(
          {name + judgmentYuan(amount->fen), name + judgmentYuan(amount->fen), amount->fen, {}});
    };
    addFee("财产保全费", preservation);
    addFee("公告费", notice);

    // Who bears each fee: the plaintiff's share first, then the defendants'
    // shares of theirs, every share in whole fen adding up to the fee.
    std::string basis = std::string(kMeasuresTitle);
    if (halved) {
      basis += halvedByOutcome ? "第十五条、"
                               : std::string(halvingReason(input_.halvingReason).article) + "、";
    }
    if (withCounterclaim) basis += "第十八条、";
    const auto split = [&](ParagraphFee& one, std::int64_t defendantsFen) {
      one.shares = {one.fen - defendantsFen};
      for (const std::int64_t share : proportionalShares(defendantsFen, *weights)) {
        one.shares.push_back(share);
      }
    };
    // The fee on a claim upheld in part, by either practice: the part its
    // defendant bears (for a counterclaim, the plaintiff).
    const auto upheldPart = [&](const ParagraphFee& one, const ExactAmount& asked,
                                const ExactAmount& granted, bool feeHalved,
                                const std::string& bearer, const std::string& other) {
      std::int64_t part = 0;
      if (outcome == CostsOutcome::JudgmentFeeOnAmountUpheld && granted.fen != 0 &&
          granted.fen != asked.fen) {
        const double onUpheld = PropertyCaseFee(granted.value);
        part = std::min(one.fen, feeFen(feeHalved ? onUpheld * 0.5 : onUpheld));
        line(bearer + "负担：按支持金额" + yuanOf(granted.fen) + "计算的" +
             (feeHalved ? "减半" : "") + "案件受理费" + yuanOf(part));
      } else {
        const FeeShares byAmount = sharesByAmountUpheld(one.fen, asked.fen, granted.fen);
        part = byAmount.defendantFen;
        line(bearer + "负担：" + yuanOf(one.fen) + "×" + yuanTextOfFen(granted.fen, separator_) +
             "÷" + yuanTextOfFen(asked.fen, separator_) + (byAmount.defendantExact ? "=" : "≈") +
             yuanOf(part) + (byAmount.defendantExact ? "" : "（四舍五入到分）"));
      }
      line(other + "负担：" + yuanOf(one.fen) + "－" + yuanOf(part) + "=" + yuanOf(one.fen - part));
      return part;
    };
    switch (outcome) {
      case CostsOutcome::JudgmentSharedByProportion:
      case CostsOutcome::JudgmentFeeOnAmountUpheld: {
        const bool whole = upheld->fen == 0 || upheld->fen == claimed->fen;
        const bool counterclaimWhole = !withCounterclaim || counterclaimUpheld->fen == 0 ||
                                       counterclaimUpheld->fen == counterclaim->fen;
        basis += whole && counterclaimWhole ? "第二十九条第一款" : "第二十九条第二款";
        // Several defendants who lose: the third paragraph.
        if (parties.named > 1) basis += "、第三款";
        for (std::size_t i = 0; i < fees.size(); ++i) {
          ParagraphFee& one = fees[i];
          if (withCounterclaim && i == 1) {
            // The counterclaim: the plaintiff bears the part upheld.
            const std::int64_t plaintiffPart = upheldPart(one, *counterclaim, *counterclaimUpheld,
                                                          true, plaintiffRole, defendantRole);
            split(one, one.fen - plaintiffPart);
            continue;
          }
          std::int64_t defendantsFen = 0;
          if (i == 0) {
            defendantsFen =
                upheldPart(one, *claimed, *upheld, halved, defendantRole, plaintiffRole);
          } else {
            const FeeShares byAmount = sharesByAmountUpheld(one.fen, claimed->fen, upheld->fen);
            defendantsFen = byAmount.defendantFen;
            line(defendantRole + "负担：" + yuanOf(one.fen) + "×" +
                 yuanTextOfFen(upheld->fen, separator_) + "÷" +
                 yuanTextOfFen(claimed->fen, separator_) + (byAmount.defendantExact ? "=" : "≈") +
                 yuanOf(defendantsFen) + (byAmount.defendantExact ? "" : "（四舍五入到分）"));
            line(plaintiffRole + "负担：" + yuanOf(one.fen) + "－" + yuanOf(defendantsFen) + "=" +
                 yuanOf(one.fen - defendantsFen));
          }
          split(one, defendantsFen);
        }
        if (!whole || !counterclaimWhole) {
          line(outcome == CostsOutcome::JudgmentSharedByProportion
                   ? "部分支持的，负担数额由人民法院决定（第二十九条第二款）；此处按支持金额的比例"
                     "分担（实务）"
                   : "部分支持的，负担数额由人民法院决定（第二十九条第二款）；此处由败诉方负担按"
                     "支持金额计算的案件受理费，其余由对方负担（实务）");
        }
        break;
      }
      case CostsOutcome::Withdrawal:
        basis += "第三十四条第一款";
        for (ParagraphFee& one : fees) split(one, 0);
        break;
      case CostsOutcome::MediationDefendantBears:
      case CostsOutcome::MediationSharedEqually:
        basis += "第三十一条";
        line("调解结案的，诉讼费用的负担由双方当事人协商解决（第三十一条）");
        for (ParagraphFee& one : fees) {
          split(one, outcome == CostsOutcome::MediationDefendantBears ? one.fen : one.fen / 2);
        }
        break;
      case CostsOutcome::SecondInstanceAppealDismissed:
        basis += "第十七条、第二十九条第一款";
        for (ParagraphFee& one : fees) split(one, 0);
        break;
    }
    result_.basis = std::move(basis);
    splitLine(parties, byJudgment);

    std::int64_t plaintiffTotal = 0;
    std::int64_t defendantsTotal = 0;
    for (const ParagraphFee& one : fees) {
      plaintiffTotal += one.shares[0];
      for (std::size_t i = 1; i < one.shares.size(); ++i) defendantsTotal += one.shares[i];
    }
    figure(plaintiffRole + "负担", plaintiffTotal);
    figure(defendantRole + "负担", defendantsTotal);

    result_.judgment = paragraph(fees, parties.bearers);
    result_.prepaidClause = prepaidClause(parties, outcome, defendantsTotal,
                                          halved ? fullFen - caseFee.fen : 0, caseFeeName);
    result_.judgment += result_.prepaidClause;
  }

  // How several defendants share theirs, said as the court's choice.
  void splitLine(const Parties& parties, bool byJudgment) {
    if (parties.named < 2) return;
    std::string how;
    switch (input_.costs.split) {
      case DefendantSplit::Equally:
        how = "平均分担";
        break;
      case DefendantSplit::ByAmountUpheld:
        how = "按各自支持金额的比例分担";
        break;
      case DefendantSplit::ByRatio:
        how = "按输入的比例分担";
        break;
      case DefendantSplit::Jointly:
        how = "共同负担";
        break;
    }
    const std::string shown = "此处多名被告" + how +
                              (input_.costs.split == DefendantSplit::Jointly
                                   ? "（实务）"
                                   : "，各份额精确到分，合计等于该项费用（实务）");
    line(byJudgment ? "共同诉讼当事人败诉的，由人民法院根据其对诉讼标的的利害关系决定各自负担的"
                      "数额（第二十九条第三款）；" +
                          shown
                    : shown);
  }

  // The clause on the fees paid in advance, in the form chosen.
  std::string prepaidClause(const Parties& parties, CostsOutcome outcome,
                            std::int64_t defendantsFen, std::int64_t refundFen,
                            const std::string& caseFeeName) const {
    const std::string document = outcome == CostsOutcome::Withdrawal ? "本裁定"
                                 : outcome == CostsOutcome::MediationDefendantBears ||
                                         outcome == CostsOutcome::MediationSharedEqually
                                     ? "本调解书"
                                     : "本判决";
    switch (input_.costs.prepaid) {
      case PrepaidClause::None:
        return {};
      case PrepaidClause::DefendantPaysPlaintiff:
        if (defendantsFen == 0) return parties.plaintiff + "已预交。";
        return parties.plaintiff + "已预交，" + parties.defendant + "应负担部分于" + document +
               "生效之日起七日内迳付" + parties.plaintiff + "。";
      case PrepaidClause::DefendantPaysCourt:
        if (defendantsFen == 0) return {};
        return parties.defendant + "应负担部分于" + document + "生效之日起七日内向本院交纳。";
      case PrepaidClause::RefundOfHalf:
        if (refundFen == 0) return {};
        return "本院退还" + parties.plaintiff + "预交的" + caseFeeName + judgmentYuan(refundFen) +
               "。";
      case PrepaidClause::Typed: {
        const std::string_view typed = input_.costs.typedClause;
        const std::size_t first = typed.find_first_not_of(" \t");
        if (first == std::string_view::npos) return {};
        return std::string(typed.substr(first, typed.find_last_not_of(" \t") + 1 - first));
      }
    }
    return {};
  }

  // "案件受理费3300元、财产保全费1520元，由被告负担。" where one party bears
  // every fee; else each fee with each party's share.
  std::string paragraph(const std::vector<ParagraphFee>& fees,
                        const std::vector<std::string>& parties) const {
    std::optional<std::size_t> soleBearer;
    bool oneBearer = true;
    for (const ParagraphFee& one : fees) {
      for (std::size_t i = 0; i < one.shares.size(); ++i) {
        if (one.shares[i] != one.fen) continue;
        if (soleBearer && *soleBearer != i) oneBearer = false;
        soleBearer = i;
      }
      const bool borneWhole =
          std::find(one.shares.begin(), one.shares.end(), one.fen) != one.shares.end() &&
          one.fen != 0;
      if (!borneWhole) oneBearer = false;
    }
    if (oneBearer && soleBearer) {
      std::string text;
      for (const ParagraphFee& one : fees) {
        text += (text.empty() ? "" : "、") + (fees.size() == 1 ? one.text : one.shortText);
      }
      return text + "，由" + parties[*soleBearer] + "负担。";
    }
    std::string text;
    for (const ParagraphFee& one : fees) {
      if (!text.empty()) text += "；";
      text += one.text + "，由";
      bool first = true;
      for (std::size_t i = 0; i < one.shares.size(); ++i) {
        if (one.shares[i] == 0) continue;
        text += (first ? "" : "，") + parties[i] + "负担" +
                (one.shares[i] == one.fen ? "" : judgmentYuan(one.shares[i]));
        first = false;
      }
      if (first) text += parties[0] + "负担";
    }
    return text + "。";
  }

  const OtherFeeInput& input_;
  const OtherFeeItemInfo& info_;
  std::string_view separator_;
  bool halved_;
  OtherFeeResult result_;
};

}  // namespace

OtherFeeResult evaluateOtherFee(const OtherFeeInput& input) {
  return Evaluation(input, otherFeeItem(input.item)).run();
}

std::string renderedFigure(const OtherFeeFigure& figure, int renderingIndex,
                           std::string_view decimalSymbol) {
  const double value = figure.feeTabValue ? *figure.feeTabValue : yuanOfFen(figure.fen);
  return renderingIndex == 0 ? DecimalAmountText(value, decimalSymbol) : ChineseAmountText(value);
}

std::string halfWidthDigits(std::string_view text) {
  std::string result;
  result.reserve(text.size());
  for (std::size_t at = 0; at < text.size();) {
    const Utf8Character c = decodeUtf8(text, at);
    if (c.code >= U'０' && c.code <= U'９') {
      result += static_cast<char>('0' + (c.code - U'０'));
    } else if (c.code == U'．') {
      result += '.';
    } else {
      result += text.substr(at, c.length == 0 ? 1 : c.length);
    }
    at += c.length == 0 ? 1 : c.length;
  }
  return result;
}

}  // namespace kelmora
