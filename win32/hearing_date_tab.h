// The tab "公告开庭日" on Windows: its panel built from the designed layout,
// the notice date picker (keeping its time of day), the disabled month
// calendar with the official calendar's marks, and the wiring of the inputs
// to the page's behaviour (pages/hearing_date_page.h).
#pragma once

#include <windows.h>

#include <cstdint>

#include "pages/hearing_date_page.h"
#include "win32/panel.h"
#include "win32/panel_view.h"

namespace kelmora::win32 {

class HearingDateTab final : public PanelEvents,
                             public PanelView<HearingDateControl>,
                             public HearingDateView {
 public:
  HearingDateTab(Desktop& desktop, HWND parent, int x, int y);
  ~HearingDateTab() override;

  Panel& panel() { return panel_; }

  double noticeDate() const override;
  bool selectCalendarDay(std::int64_t dayNumber) override;
  CivilDate calendarDate() const override;

 private:
  void commanded(std::string_view control, UINT notification) override;
  LRESULT notified(std::string_view control, NMHDR& header) override;
  void addCalendarTooltip();

  Panel panel_;
  HearingDatePage page_;
  SYSTEMTIME shownNoticeDate_{};
  HWND calendarTooltip_ = nullptr;
  std::wstring tooltipText_;
};

}  // namespace kelmora::win32
