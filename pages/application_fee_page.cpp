#include "pages/application_fee_page.h"

#include <optional>
#include <string>

#include "core/amount_texts.h"
#include "core/fee_schedules.h"
#include "pages/amount_field.h"
#include "pages/handler_guard.h"

namespace kelmora {

namespace {

using enum ApplicationFeeControl;

}  // namespace

std::string_view controlName(ApplicationFeeControl control) {
  static constexpr std::string_view kNames[] = {
      "amountEdit",         "amountInWordsLabel",    "renderingList",
      "executionFeeButton", "preservationFeeButton", "paymentOrderFeeButton",
      "executionCaseLabel", "preservationCaseLabel", "paymentOrderCaseLabel",
  };
  return kNames[static_cast<std::size_t>(control)];
}

ApplicationFeePage::ApplicationFeePage(View<ApplicationFeeControl>& view, Desktop& desktop)
    : view_(view),
      desktop_(desktop),
      resultButtons_(view, desktop,
                     {{ExecutionFeeButton, {ExecutionCaseLabel}},
                      {PreservationFeeButton, {PreservationCaseLabel}},
                      {PaymentOrderFeeButton, {PaymentOrderCaseLabel}}}) {}

void ApplicationFeePage::evaluate() {
  runGuarded(desktop_, [this] { evaluateUnguarded(); });
}

void ApplicationFeePage::evaluateUnguarded() {
  const std::optional<double> typed =
      readAmountField(view_, AmountEdit, desktop_, kApplicationFeeTooLargeMessage);
  if (!typed) return;
  const double amount = *typed;

  view_.setText(AmountInWordsLabel, ChineseAmountText(amount));

  const double execution = ExecutionFee(amount);
  const double preservation = PreservationFee(amount);
  const double paymentOrder = PaymentOrderFee(amount);

  const int rendering = view_.selectedIndex(RenderingList);
  const std::string decimalSymbol = desktop_.decimalSymbol();
  view_.setText(ExecutionFeeButton, renderedFee(execution, rendering, decimalSymbol));
  view_.setText(PreservationFeeButton, renderedFee(preservation, rendering, decimalSymbol));
  view_.setText(PaymentOrderFeeButton, renderedFee(paymentOrder, rendering, decimalSymbol));
}

}  // namespace kelmora
