#include "win32/application_fee_tab.h"

#include "pages/layouts.h"
#include "pages/result_buttons.h"
#include "win32/controls.h"

namespace kelmora::win32 {

namespace {

using enum ApplicationFeeControl;

constexpr ApplicationFeeControl kResultButtons[] = {ExecutionFeeButton, PreservationFeeButton,
                                                    PaymentOrderFeeButton};

std::optional<ApplicationFeeControl> resultButton(std::string_view name) {
  for (const ApplicationFeeControl button : kResultButtons) {
    if (controlName(button) == name) return button;
  }
  return std::nullopt;
}

}  // namespace

ApplicationFeeTab::ApplicationFeeTab(Desktop& desktop, HWND parent, int x, int y)
    : panel_(desktop, applicationFeeLayout(), *this, {{}, true, true}),
      view_(panel_),
      page_(view_, desktop) {
  panel_.createChild(parent, x, y);
  SendMessageW(panel_.control(controlName(RenderingList)), CB_SETCURSEL, 0, 0);
  for (const ApplicationFeeControl button : kResultButtons) {
    panel_.setTooltip(controlName(button), kResultButtonHint);
  }
}

void ApplicationFeeTab::commanded(std::string_view control, UINT notification) {
  const bool amountChanged = control == controlName(AmountEdit) && notification == EN_CHANGE;
  const bool listClosed = control == controlName(RenderingList) && notification == kListClosed;
  if (amountChanged || listClosed) page_.evaluate();
}

void ApplicationFeeTab::clicked(std::string_view button) {
  if (const std::optional<ApplicationFeeControl> result = resultButton(button)) {
    page_.resultButtons().clicked(*result);
  }
}

void ApplicationFeeTab::pointerEntered(std::string_view button) {
  if (const std::optional<ApplicationFeeControl> result = resultButton(button)) {
    page_.resultButtons().pointerEntered(*result);
  }
}

void ApplicationFeeTab::pointerLeft(std::string_view button) {
  if (const std::optional<ApplicationFeeControl> result = resultButton(button)) {
    page_.resultButtons().pointerLeft(*result);
  }
}

}  // namespace kelmora::win32
