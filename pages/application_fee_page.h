// The tab "申请费": the application fees for execution, property preservation
// and a payment order. Every change of the amount text and every closing of
// its list evaluates the page; the page keeps no data of its own and reads no
// base amounts.
#pragma once

#include <string_view>

#include "pages/desktop.h"
#include "pages/page_events.h"
#include "pages/result_buttons.h"
#include "pages/roles.h"
#include "pages/view.h"

namespace kelmora {

#define KELMORA_APPLICATION_FEE_ROLES(X)                                 \
  X(AmountEdit, "amountEdit")                                            \
  X(AmountInWordsLabel, "amountInWordsLabel")                            \
  X(RenderingList, "renderingList") /* "小写金额", "大写金额" */ \
  X(ExecutionFeeButton, "executionFeeButton")                            \
  X(PreservationFeeButton, "preservationFeeButton")                      \
  X(PaymentOrderFeeButton, "paymentOrderFeeButton")                      \
  X(ExecutionCaseLabel, "executionCaseLabel")                            \
  X(PreservationCaseLabel, "preservationCaseLabel")                      \
  X(PaymentOrderCaseLabel, "paymentOrderCaseLabel")
KELMORA_DECLARE_ROLES(ApplicationFeeControl, KELMORA_APPLICATION_FEE_ROLES)

class ApplicationFeePage final : public Page<ApplicationFeeControl> {
 public:
  ApplicationFeePage(Screen& screen, Desktop& desktop);

  // A new amount text evaluates, and so does the closing of the list; the
  // result buttons copy and colour their case names.
  void changed(ApplicationFeeControl control) override;
  void closed(ApplicationFeeControl control) override;
  void clicked(ApplicationFeeControl control) override;
  void pointerEntered(ApplicationFeeControl control) override;
  void pointerLeft(ApplicationFeeControl control) override;

  // The evaluation.
  void evaluate();

  ResultButtons<ApplicationFeeControl>& resultButtons() { return resultButtons_; }

 private:
  void evaluateUnguarded();

  View<ApplicationFeeControl> view_;
  Desktop& desktop_;
  ResultButtons<ApplicationFeeControl> resultButtons_;
};

inline constexpr char kApplicationFeeTooLargeMessage[] = "真有十亿的吗?数额过大。";

}  // namespace kelmora
