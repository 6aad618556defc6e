#include "pages/application_fee_page.h"

#include <optional>
#include <string>

#include "core/amount_texts.h"
#include "core/fee_schedules.h"
#include "pages/amount_field.h"
#include "pages/handler_guard.h"

namespace kelmora {

namespace {

KELMORA_ENUM_ALIASES(ApplicationFeeControl, KELMORA_APPLICATION_FEE_ROLES);

}  // namespace

ApplicationFeePage::ApplicationFeePage(Screen& screen, Desktop& desktop)
    : view_(screen),
      desktop_(desktop),
      resultButtons_(view_, desktop,
                     {{ExecutionFeeButton, {ExecutionCaseLabel}},
                      {PreservationFeeButton, {PreservationCaseLabel}},
                      {PaymentOrderFeeButton, {PaymentOrderCaseLabel}}}) {}

void ApplicationFeePage::changed(ApplicationFeeControl control) {
  if (control == AmountEdit) evaluate();
}

void ApplicationFeePage::closed(ApplicationFeeControl control) {
  if (control == RenderingList) evaluate();
}

void ApplicationFeePage::clicked(ApplicationFeeControl control) {
  if (resultButtons_.holds(control)) resultButtons_.clicked(control);
}

void ApplicationFeePage::pointerEntered(ApplicationFeeControl control) {
  if (resultButtons_.holds(control)) resultButtons_.pointerEntered(control);
}

void ApplicationFeePage::pointerLeft(ApplicationFeeControl control) {
  if (resultButtons_.holds(control)) resultButtons_.pointerLeft(control);
}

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
