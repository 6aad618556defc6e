#include "qt/application_fee_view.h"

#include <QEvent>
#include <QLineEdit>
#include <QToolButton>

#include "core/amount_texts.h"
#include "core/fee_schedules.h"
#include "qt/amount_field.h"
#include "qt/compact_combo_style.h"
#include "qt/handler_guard.h"
#include "qt/locale_decimal_separator.h"
#include "qt/result_buttons.h"
#include "qt/widget_look.h"
#include "ui_application_fee_view.h"

namespace kelmora {

namespace {

const QString kTooLargeMessage = QStringLiteral("真有十亿的吗?数额过大。");

}  // namespace

ApplicationFeePage::ApplicationFeePage(MessageBoxes& boxes, QLineEdit& clipboardEdit,
                                       QWidget* parent)
    : QFrame(parent),
      boxes_(boxes),
      ui_(std::make_unique<Ui::ApplicationFeePageForm>()),
      decimalSeparator_(LocaleDecimalSeparator()) {
  ui_->setupUi(this);
  ui_->Button2->hide();
  ui_->Bevel2->lower();
  ApplyLook();

  BindResultButton(*ui_->SpeedButton4, clipboardEdit, {ui_->Label18}, boxes_);
  BindResultButton(*ui_->SpeedButton7, clipboardEdit, {ui_->Label20}, boxes_);
  BindResultButton(*ui_->SpeedButton8, clipboardEdit, {ui_->Label21}, boxes_);

  // textChanged fires for texts the page sets itself too, and only when the
  // text really changes, which the reset of a bad amount relies on.
  connect(ui_->Edit7, &QLineEdit::textChanged, this, &ApplicationFeePage::Button2Click);
  connect(ui_->ComboBox3, &CloseUpComboBox::closedUp, this, &ApplicationFeePage::Button2Click);
  connect(ui_->Button2, &QPushButton::clicked, this, &ApplicationFeePage::Button2Click);
}

ApplicationFeePage::~ApplicationFeePage() = default;

void ApplicationFeePage::ApplyLook() {
  const QString song = QStringLiteral("宋体");
  const QString hei = QStringLiteral("黑体");
  // The tab's own font, which Button2 takes; every visible control sets its own.
  SetPixelFont(*this, song, 15, Weight::Bold);
  SetTextColour(*this, kBlack);

  SetPixelFont(*ui_->Label19, song, 15, Weight::Bold);
  SetTextColour(*ui_->Label19, kGreen);
  SetPixelFont(*ui_->Edit7, song, 17, Weight::Bold);
  SetPixelFont(*ui_->Label28, hei, 16);
  SetTextColour(*ui_->Label28, kGreen);
  SetPixelFont(*ui_->Label25, song, 15);
  SetPixelFont(*ui_->Label22, song, 13);
  SetPixelFont(*ui_->ComboBox3, song, 13);
  SetListBackground(*ui_->ComboBox3, InfoBackground());
  UseCompactArrow(*ui_->ComboBox3);
  for (QLabel* name : {ui_->Label18, ui_->Label20, ui_->Label21}) {
    SetPixelFont(*name, song, 15);
  }
  for (QToolButton* result : {ui_->SpeedButton4, ui_->SpeedButton7, ui_->SpeedButton8}) {
    SetPixelFont(*result, song, 16);
  }
}

void ApplicationFeePage::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LocaleChange) decimalSeparator_ = LocaleDecimalSeparator();
  QFrame::changeEvent(event);
}

void ApplicationFeePage::Button2Click() {
  RunGuarded(boxes_, [this] { Evaluate(); });
}

void ApplicationFeePage::Evaluate() {
  emit evaluated();
  QLineEdit& amountEdit = *ui_->Edit7;

  const std::optional<double> typed =
      ReadAmountField(amountEdit, boxes_, kTooLargeMessage, decimalSeparator_);
  if (!typed) return;
  const double amount = *typed;

  ui_->Label25->setText(QString::fromStdString(ChineseAmountText(amount)));
  ui_->Label25->adjustSize();

  const double execution = ExecutionFee(amount);
  const double preservation = PreservationFee(amount);
  const double paymentOrder = PaymentOrderFee(amount);

  const int mode = ui_->ComboBox3->currentIndex();
  const auto render = [&](double fee) { return RenderedFee(fee, mode, decimalSeparator_); };
  ui_->SpeedButton4->setText(render(execution));
  ui_->SpeedButton7->setText(render(preservation));
  ui_->SpeedButton8->setText(render(paymentOrder));
}

}  // namespace kelmora
