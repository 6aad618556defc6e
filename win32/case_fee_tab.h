// The tab "案件受理费" on Windows: its panel built from the designed layout,
// and the wiring of its controls to the page's behaviour
// (pages/case_fee_page.h).
#pragma once

#include <windows.h>

#include "pages/case_fee_page.h"
#include "win32/panel.h"
#include "win32/panel_view.h"
#include "win32/result_button_events.h"

namespace kelmora::win32 {

class CaseFeeTab final : public ResultButtonEvents<CaseFeeControl> {
 public:
  CaseFeeTab(Desktop& desktop, Registry& registry, BaseAmountDialog& baseAmountDialog, HWND parent,
             int x, int y);

  Panel& panel() { return panel_; }
  CaseFeePage& page() { return page_; }

 private:
  void commanded(std::string_view control, UINT notification) override;
  void clicked(std::string_view button) override;
  ResultButtons<CaseFeeControl>& resultButtons() override { return page_.resultButtons(); }

  Panel panel_;
  PanelView<CaseFeeControl> view_;
  CaseFeePage page_;
};

}  // namespace kelmora::win32
