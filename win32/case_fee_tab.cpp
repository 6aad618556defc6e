#include "win32/case_fee_tab.h"

#include "pages/layouts.h"
#include "pages/result_buttons.h"
#include "win32/controls.h"

namespace kelmora::win32 {

namespace {

using enum CaseFeeControl;

constexpr CaseFeeControl kResultButtons[] = {PropertyFeeButton, DivorceFeeButton,
                                             PersonalityFeeButton};

std::optional<CaseFeeControl> resultButton(std::string_view name) {
  for (const CaseFeeControl button : kResultButtons) {
    if (controlName(button) == name) return button;
  }
  return std::nullopt;
}

}  // namespace

CaseFeeTab::CaseFeeTab(Desktop& desktop, Registry& registry, BaseAmountDialog& baseAmountDialog,
                       HWND parent, int x, int y)
    // The "50%" watermark lies beneath the result buttons, so the panel
    // draws it.
    : panel_(desktop, caseFeeLayout(), *this, {{"halvedMark"}, true, true}),
      view_(panel_),
      page_(view_, desktop, registry, baseAmountDialog) {
  panel_.createChild(parent, x, y);
  // The amount field takes at most 12 characters.
  SendMessageW(panel_.control(controlName(AmountEdit)), EM_LIMITTEXT, 12, 0);
  for (const CaseFeeControl list : {FeeModeList, RenderingList}) {
    SendMessageW(panel_.control(controlName(list)), CB_SETCURSEL, 0, 0);
  }
  panel_.setVisible(controlName(HalvedMark), false);
  for (const CaseFeeControl button : kResultButtons) {
    panel_.setTooltip(controlName(button), kResultButtonHint);
  }
  panel_.setTooltip(controlName(BaseAmountsButton), kBaseAmountsHint);
}

void CaseFeeTab::commanded(std::string_view control, UINT notification) {
  const bool amountChanged = control == controlName(AmountEdit) && notification == EN_CHANGE;
  const bool listClosed =
      (control == controlName(FeeModeList) || control == controlName(RenderingList)) &&
      notification == kListClosed;
  if (amountChanged || listClosed) page_.evaluate();
}

void CaseFeeTab::clicked(std::string_view button) {
  if (button == controlName(BaseAmountsButton)) {
    page_.baseAmountsClicked();
  } else if (const std::optional<CaseFeeControl> result = resultButton(button)) {
    page_.resultButtons().clicked(*result);
  }
}

void CaseFeeTab::pointerEntered(std::string_view button) {
  if (const std::optional<CaseFeeControl> result = resultButton(button)) {
    page_.resultButtons().pointerEntered(*result);
  }
}

void CaseFeeTab::pointerLeft(std::string_view button) {
  if (const std::optional<CaseFeeControl> result = resultButton(button)) {
    page_.resultButtons().pointerLeft(*result);
  }
}

}  // namespace kelmora::win32
