#include "qt/application_fee_tab.h"

#include <QLineEdit>
#include <QToolButton>

#include "qt/compact_combo_style.h"
#include "qt/result_buttons.h"
#include "qt/widget_look.h"
#include "ui_application_fee_tab.h"

namespace kelmora {

ApplicationFeeTab::ApplicationFeeTab(Desktop& desktop, QWidget* parent)
    : QFrame(parent), ui_(std::make_unique<Ui::ApplicationFeeTab>()), page_(*this, desktop) {
  ui_->setupUi(this);
  bindControls(*this, ApplicationFeeControl::PaymentOrderCaseLabel);
  ui_->resultFrame->lower();
  applyLook();

  ResultButtons<ApplicationFeeControl>& results = page_.resultButtons();
  bindResultButton(*ui_->executionFeeButton, results, ApplicationFeeControl::ExecutionFeeButton);
  bindResultButton(*ui_->preservationFeeButton, results,
                   ApplicationFeeControl::PreservationFeeButton);
  bindResultButton(*ui_->paymentOrderFeeButton, results,
                   ApplicationFeeControl::PaymentOrderFeeButton);

  // textChanged fires for texts the page sets itself too (a different text
  // only), which the reset of a bad amount relies on.
  const auto evaluate = [this] { page_.evaluate(); };
  connect(ui_->amountEdit, &QLineEdit::textChanged, this, evaluate);
  connect(ui_->renderingList, &CloseUpComboBox::closedUp, this, evaluate);
}

ApplicationFeeTab::~ApplicationFeeTab() = default;

void ApplicationFeeTab::applyLook() {
  const QString song = QStringLiteral("宋体");
  const QString hei = QStringLiteral("黑体");
  // The tab's own font; every visible control sets its own.
  setPixelFont(*this, song, 15, Weight::Bold);
  setWidgetTextColour(*this, kBlack);

  setPixelFont(*ui_->amountPromptLabel, song, 15, Weight::Bold);
  setWidgetTextColour(*ui_->amountPromptLabel, kGreen);
  setPixelFont(*ui_->amountEdit, song, 17, Weight::Bold);
  setPixelFont(*ui_->amountUnitLabel, hei, 16);
  setWidgetTextColour(*ui_->amountUnitLabel, kGreen);
  setPixelFont(*ui_->amountInWordsLabel, song, 15);
  setPixelFont(*ui_->optionsLabel, song, 13);
  setPixelFont(*ui_->renderingList, song, 13);
  setListBackground(*ui_->renderingList, infoBackground());
  useCompactArrow(*ui_->renderingList);
  for (QLabel* name :
       {ui_->executionCaseLabel, ui_->preservationCaseLabel, ui_->paymentOrderCaseLabel}) {
    setPixelFont(*name, song, 15);
  }
  for (QToolButton* result :
       {ui_->executionFeeButton, ui_->preservationFeeButton, ui_->paymentOrderFeeButton}) {
    setPixelFont(*result, song, 16);
  }
}

}  // namespace kelmora
