// The tab "申请费" on Windows: its panel built from the designed layout, and
// the wiring of its controls to the page's behaviour
// (pages/application_fee_page.h).
#pragma once

#include <windows.h>

#include "pages/application_fee_page.h"
#include "win32/panel.h"
#include "win32/panel_view.h"
#include "win32/result_button_events.h"

namespace kelmora::win32 {

class ApplicationFeeTab final : public ResultButtonEvents<ApplicationFeeControl> {
 public:
  ApplicationFeeTab(Desktop& desktop, HWND parent, int x, int y);

  Panel& panel() { return panel_; }
  ApplicationFeePage& page() { return page_; }

 private:
  void commanded(std::string_view control, UINT notification) override;
  ResultButtons<ApplicationFeeControl>& resultButtons() override { return page_.resultButtons(); }

  Panel panel_;
  PanelView<ApplicationFeeControl> view_;
  ApplicationFeePage page_;
};

}  // namespace kelmora::win32
