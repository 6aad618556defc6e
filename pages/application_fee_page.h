// The tab "申请费": the application fees for execution, property preservation
// and a payment order. Every change of the amount text and every closing of
// its list evaluates the page; the page keeps no data of its own and reads no
// base amounts.
#pragma once

#include <string_view>

#include "pages/desktop.h"
#include "pages/result_buttons.h"
#include "pages/view.h"

namespace kelmora {

enum class ApplicationFeeControl {
  AmountEdit,
  AmountInWordsLabel,
  RenderingList,  // "小写金额", "大写金额"
  ExecutionFeeButton,
  PreservationFeeButton,
  PaymentOrderFeeButton,
  ExecutionCaseLabel,
  PreservationCaseLabel,
  PaymentOrderCaseLabel,
};
std::string_view controlName(ApplicationFeeControl control);

class ApplicationFeePage {
 public:
  ApplicationFeePage(View<ApplicationFeeControl>& view, Desktop& desktop);

  // The evaluation: the amount field's text changed, or the list closed.
  void evaluate();

  ResultButtons<ApplicationFeeControl>& resultButtons() { return resultButtons_; }

 private:
  void evaluateUnguarded();

  View<ApplicationFeeControl>& view_;
  Desktop& desktop_;
  ResultButtons<ApplicationFeeControl> resultButtons_;
};

inline constexpr char kApplicationFeeTooLargeMessage[] = "真有十亿的吗?数额过大。";

}  // namespace kelmora
