/*
 * Builds the application fee panel and passes its input on to the page. The window has to exist
 * before its list is set to the first item and its hints are added.
 */
#include "win32/application_fee_tab.h"

#include "pages/layouts.h"
#include "win32/controls.h"

namespace kelmora::win32 {

using enum ApplicationFeeControl;

ApplicationFeeTab::ApplicationFeeTab(Desktop& desktop, HWND parent, int x, int y)
    : panel_(desktop, applicationFeeLayout(), *this, {{}, true, true}),
      view_(panel_),
      page_(view_, desktop) {
  panel_.createChild(parent, x, y);
  SendMessageW(panel_.control(controlName(RenderingList)), CB_SETCURSEL, 0, 0);
  addResultButtonHints(panel_);
}

void ApplicationFeeTab::commanded(std::string_view control, UINT notification) {
  // The amount counts at every change, a list choice once the list reports closing.
  const bool amountChanged = control == controlName(AmountEdit) && notification == EN_CHANGE;
  const bool listClosed = control == controlName(RenderingList) && notification == kListClosed;
  if (amountChanged || listClosed) page_.evaluate();
}

}  // namespace kelmora::win32
