// The tab "申请费" on Windows: its panel built from the designed layout, and
// the wiring of its controls to the page's behaviour
// (pages/application_fee_page.h).
#pragma once

#include <windows.h>

#include "pages/application_fee_page.h"
#include "win32/panel.h"
#include "win32/panel_view.h"

namespace kelmora::win32 {

class ApplicationFeeTab final : public PanelEvents {
 public:
  ApplicationFeeTab(Desktop& desktop, HWND parent, int x, int y);

  Panel& panel() { return panel_; }
  ApplicationFeePage& page() { return page_; }

 private:
  void commanded(std::string_view control, UINT notification) override;
  void clicked(std::string_view button) override;
  void pointerEntered(std::string_view button) override;
  void pointerLeft(std::string_view button) override;

  Panel panel_;
  PanelView<ApplicationFeeControl> view_;
  ApplicationFeePage page_;
};

}  // namespace kelmora::win32
