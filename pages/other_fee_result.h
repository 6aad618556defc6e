// What the tab "其他费用" shows for the chosen item and the typed amounts: the
// figures, the legal basis, the working and, for the shares, a sentence for
// the judgment; or, in place of all of them, what is wrong with the input.
// A pure function: it reads nothing but its arguments and stores nothing.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "pages/other_fee_items.h"

namespace kelmora {

struct OtherFeeInput {
  OtherFeeItem item = OtherFeeItem::PropertyCase;
  // The texts of the item's amount fields, in the order of its field labels;
  // a field the item does not need is not read.
  std::string_view firstAmount = {};
  std::string_view secondAmount = {};
  // The shares of a halved fee (for an item that offers halving).
  bool halved = false;
  // The decimal symbol of the user's regional settings.
  std::string_view decimalSymbol = ".";
};

struct OtherFeeFigure {
  std::string caption;  // 案件受理费, 应补交, 原告负担, ...
  std::int64_t fen = 0;
  // The fee tabs' double where they compute the same fee (a property-case
  // fee or its half): rendered from it, the figure shows their text, and
  // its fen is this figure's fen.
  std::optional<double> feeTabValue;
};

struct OtherFeeResult {
  // Not empty: the only thing to show, in red; everything else is empty.
  std::string error;
  std::vector<OtherFeeFigure> figures;  // none for a range
  // A range instead of a figure: "50元至100元，具体标准由…".
  std::string range;
  std::string basis;  // 《诉讼费用交纳办法》第十三条第（一）项
  // One line per step: the bands with their part, rate and product, their
  // exact sum, the halving, the cap, the difference, the shares.
  std::vector<std::string> working;
  // The shares: 案件受理费3300元，由原告负担1100元，被告负担2200元。
  std::string judgment;
};

OtherFeeResult evaluateOtherFee(const OtherFeeInput& input);

// A figure as the rendering list shows it (index 0 "小写金额", any other
// "大写金额"), through DecimalAmountText or ChineseAmountText like the fee
// tabs' fees.
std::string renderedFigure(const OtherFeeFigure& figure, int renderingIndex,
                           std::string_view decimalSymbol);

}  // namespace kelmora
