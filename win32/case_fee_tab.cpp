/*
 * Builds the case fee panel and passes its input on to the page: a changed amount or a closed list
 * starts an evaluation, and button clicks go either to the base amounts or to the shared result
 * buttons.
 */
#include "win32/case_fee_tab.h"

#include "pages/layouts.h"
#include "win32/controls.h"

namespace kelmora::win32 {

using enum CaseFeeControl;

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
  // Both lists start on their first item; CB_SETCURSEL sends no selection notification to the
  // parent.
  for (const CaseFeeControl list : {FeeModeList, RenderingList}) {
    SendMessageW(panel_.control(controlName(list)), CB_SETCURSEL, 0, 0);
  }
  panel_.setVisible(controlName(HalvedMark), false);
  addResultButtonHints(panel_);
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
  } else {
    // The override hides the base class's handling, so every other button has to be handed on here
    // or the result buttons would stop responding.
    ResultButtonEvents::clicked(button);
  }
}

}  // namespace kelmora::win32
