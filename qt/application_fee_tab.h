// The tab "申请费" on Qt: the designed layout (application_fee_tab.ui), its
// fonts and colours, and the wiring of its controls to the page's behaviour
// (pages/application_fee_page.h).
#pragma once

#include <memory>

#include <QFrame>

#include "pages/application_fee_page.h"
#include "qt/widget_view.h"

namespace Ui {
class ApplicationFeeTab;
}

namespace kelmora {

class ApplicationFeeTab final : public QFrame, public WidgetView<ApplicationFeeControl> {
  Q_OBJECT
 public:
  explicit ApplicationFeeTab(Desktop& desktop, QWidget* parent = nullptr);
  ~ApplicationFeeTab() override;

  ApplicationFeePage& page() { return page_; }

 private:
  void applyLook();

  std::unique_ptr<Ui::ApplicationFeeTab> ui_;
  ApplicationFeePage page_;
};

}  // namespace kelmora
