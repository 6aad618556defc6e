#include "pages/other_fee_result.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "core/amount_texts.h"
#include "core/exact_amount.h"
#include "core/fee_schedules.h"
#include "core/fee_working.h"

namespace kelmora {
namespace {

// Article 14 (6): the bankruptcy fee is at most 300,000 yuan.
constexpr std::int64_t kBankruptcyCapYuan = 300'000;

// "50元", "1万元", "2000万元": whole ten-thousands as the Measures write them.
std::string yuanBoundText(std::int64_t yuan) {
  if (yuan != 0 && yuan % 10'000 == 0) {
    return std::to_string(yuan / 10'000) + "万元";
  }
  return std::to_string(yuan) + "元";
}

// A typed amount of one field, or what is wrong with it.
struct FieldReading {
  ExactAmount amount;
  std::string error;
};

FieldReading readField(std::string_view label, std::string_view text,
                       std::string_view decimalSymbol, bool zeroAllowed) {
  FieldReading reading;
  const std::string name(label);
  if (text.empty()) {
    reading.error = "请输入" + name;
    return reading;
  }
  reading.amount = readExactAmount(text, decimalSymbol);
  switch (reading.amount.problem) {
    case AmountProblem::None:
      if (reading.amount.fen == 0 && !zeroAllowed) {
        reading.error = name + "不能为0";
      }
      break;
    case AmountProblem::NotANumber:
      reading.error = name + "填写有误";
      break;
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
  return reading;
}

// Builds the result of one evaluation.
class Evaluation {
 public:
  Evaluation(const OtherFeeInput& input, const OtherFeeItemInfo& info)
      : input_(input), info_(info), separator_(input.decimalSymbol) {
    result_.basis = std::string(info.basis);
  }

  OtherFeeResult run() {
    switch (info_.kind) {
      case OtherFeeKind::Fixed:
        figure(std::string(info_.feeName), info_.lowestYuan * 100);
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
      return failed;
    }
    return std::move(result_);
  }

 private:
  std::optional<ExactAmount> field(int index, bool zeroAllowed) {
    if (!result_.error.empty()) return std::nullopt;
    const std::string_view text = index == 0 ? input_.firstAmount : input_.secondAmount;
    FieldReading reading = readField(info_.fields[static_cast<std::size_t>(index)], text,
                                     input_.decimalSymbol, zeroAllowed);
    if (!reading.error.empty()) {
      result_.error = std::move(reading.error);
      return std::nullopt;
    }
    return reading.amount;
  }

  std::string yuan(FineAmount amount) const { return yuanText(amount, separator_) + "元"; }
  std::string yuanOf(std::int64_t fen) const { return yuanTextOfFen(fen, separator_) + "元"; }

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

  void range() {
    result_.range = yuanBoundText(info_.lowestYuan) + "至" + yuanBoundText(info_.highestYuan);
    if (info_.provinceSetsFee) {
      result_.range += "，省、自治区、直辖市人民政府可以在此幅度内制定具体交纳标准";
    }
  }

  // The bands of the property-case schedule and their exact sum, beside the
  // fee the fee tabs show for the same text.
  FineAmount propertyWorking(const ExactAmount& amount, double fee) {
    const PropertyFeeWorking working = propertyFeeWorking(amount.fen);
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
    line("合计：" + exactAndShown(working.sum, feeFen(fee)));
    return working.sum;
  }

  // Half of the fee as the case fee tab halves it: half of its double.
  double halving(FineAmount sum, double fee) {
    const double half = fee * 0.5;
    line("减半：" + yuan(sum) + "÷2=" + exactAndShown(halfOf(sum), feeFen(half)));
    return half;
  }

  void propertyFee(const ExactAmount& amount) {
    const double fee = PropertyCaseFee(amount.value);
    propertyWorking(amount, fee);
    figure(std::string(info_.feeName), feeFen(fee), fee);
  }

  void halvedPropertyFee(const ExactAmount& amount) {
    const double fee = PropertyCaseFee(amount.value);
    const double half = halving(propertyWorking(amount, fee), fee);
    figure(std::string(info_.feeName), feeFen(fee), fee);
    figure("减半交纳", feeFen(half), half);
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

  void changedClaim() {
    const auto before = field(0, false);
    const auto after = field(1, false);
    if (!before || !after) return;
    if (after->fen == before->fen) {
      result_.error = std::string(info_.fields[1]) + "与" + std::string(info_.fields[0]) + "相同";
      return;
    }
    const double feeBefore = PropertyCaseFee(before->value);
    const double feeAfter = PropertyCaseFee(after->value);
    const std::int64_t fenBefore = feeFen(feeBefore);
    const std::int64_t fenAfter = feeFen(feeAfter);
    line(std::string(info_.fields[0]) + yuanOf(before->fen) + "：案件受理费" + yuanOf(fenBefore));
    line(std::string(info_.fields[1]) + yuanOf(after->fen) + "：案件受理费" + yuanOf(fenAfter));
    figure("原案件受理费", fenBefore, feeBefore);
    figure("变更后案件受理费", fenAfter, feeAfter);
    if (after->fen > before->fen) {
      result_.basis += "第（一）项";
      line("应补交：" + yuanOf(fenAfter) + "－" + yuanOf(fenBefore) + "=" +
           yuanOf(fenAfter - fenBefore));
      figure("应补交", fenAfter - fenBefore);
    } else {
      result_.basis += "第（二）项";
      line("应退还：" + yuanOf(fenBefore) + "－" + yuanOf(fenAfter) + "=" +
           yuanOf(fenBefore - fenAfter));
      line("限于法庭调查终结前提出减少");
      figure("应退还", fenBefore - fenAfter);
    }
  }

  void shares() {
    const auto claimed = field(0, false);
    const auto upheld = field(1, true);
    if (!claimed || !upheld) return;
    if (upheld->fen > claimed->fen) {
      result_.error = std::string(info_.fields[1]) + "不能大于" + std::string(info_.fields[0]);
      return;
    }
    const double fee = PropertyCaseFee(claimed->value);
    const FineAmount sum = propertyWorking(*claimed, fee);
    const std::int64_t fullFen = feeFen(fee);
    std::string sentence = "案件受理费" + yuanOf(fullFen);
    std::int64_t sharedFen = fullFen;
    if (input_.halved) {
      const double half = halving(sum, fee);
      sharedFen = feeFen(half);
      sentence += "，减半收取计" + yuanOf(sharedFen);
      figure("减半收取", sharedFen, half);
    } else {
      figure(std::string(info_.feeName), fullFen, fee);
    }

    const FeeShares shares = sharesByAmountUpheld(sharedFen, claimed->fen, upheld->fen);
    line("被告负担：" + yuanOf(sharedFen) + "×" + yuanTextOfFen(upheld->fen, separator_) + "÷" +
         yuanTextOfFen(claimed->fen, separator_) + (shares.defendantExact ? "=" : "≈") +
         yuanOf(shares.defendantFen) + (shares.defendantExact ? "" : "（四舍五入到分）"));
    line("原告负担：" + yuanOf(sharedFen) + "－" + yuanOf(shares.defendantFen) + "=" +
         yuanOf(shares.plaintiffFen));
    figure("原告负担", shares.plaintiffFen);
    figure("被告负担", shares.defendantFen);

    // The losing party bears the fee; a claim upheld in part is shared.
    if (upheld->fen == 0) {
      result_.basis += "第一款";
      sentence += "，由原告负担。";
    } else if (upheld->fen == claimed->fen) {
      result_.basis += "第一款";
      sentence += "，由被告负担。";
    } else {
      result_.basis += "第二款";
      sentence += "，由原告负担" + yuanOf(shares.plaintiffFen) + "，被告负担" +
                  yuanOf(shares.defendantFen) + "。";
    }
    result_.judgment = std::move(sentence);
  }

  const OtherFeeInput& input_;
  const OtherFeeItemInfo& info_;
  std::string_view separator_;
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

}  // namespace kelmora
