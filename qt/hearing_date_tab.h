// The tab "公告开庭日" on Qt: the designed layout (hearing_date_tab.ui), the
// notice date picker and the month calendar, and the wiring of the inputs to
// the page's behaviour (pages/hearing_date_page.h).
#pragma once

#include <memory>

#include <QFrame>

#include "pages/hearing_date_page.h"
#include "qt/widget_view.h"

namespace Ui {
class HearingDateTab;
}

namespace kelmora {

class HearingDateTab final : public QFrame,
                             public WidgetView<HearingDateControl>,
                             public HearingDateView {
  Q_OBJECT
 public:
  explicit HearingDateTab(Desktop& desktop, QWidget* parent = nullptr);
  ~HearingDateTab() override;

  double noticeDate() const override;
  bool selectCalendarDay(std::int64_t dayNumber) override;
  CivilDate calendarDate() const override;

 private:
  void applyLook();

  std::unique_ptr<Ui::HearingDateTab> ui_;
  HearingDatePage page_;
};

}  // namespace kelmora
