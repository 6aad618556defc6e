// The tab "案件受理费" on Qt: the designed layout (case_fee_tab.ui), its fonts
// and colours, and the wiring of its controls to the page's behaviour
// (pages/case_fee_page.h).
#pragma once

#include <memory>

#include <QFrame>

#include "pages/case_fee_page.h"
#include "qt/widget_view.h"

namespace Ui {
class CaseFeeTab;
}

namespace kelmora {

class CaseFeeTab final : public QFrame, public WidgetView<CaseFeeControl> {
  Q_OBJECT
 public:
  // All three must outlive the tab.
  CaseFeeTab(Desktop& desktop, Registry& registry, BaseAmountDialog& baseAmountDialog,
             QWidget* parent = nullptr);
  ~CaseFeeTab() override;

  CaseFeePage& page() { return page_; }

 private:
  void applyLook();

  std::unique_ptr<Ui::CaseFeeTab> ui_;
  CaseFeePage page_;
};

}  // namespace kelmora
