#include "qt/case_fee_view.h"

#include <QEvent>
#include <QLineEdit>
#include <QToolButton>

#include "core/amount_texts.h"
#include "core/fee_schedules.h"
#include "core/text_conversions.h"
#include "qt/amount_field.h"
#include "qt/compact_combo_style.h"
#include "qt/handler_guard.h"
#include "qt/locale_decimal_separator.h"
#include "qt/result_buttons.h"
#include "qt/widget_look.h"
#include "store/base_amount_store.h"
#include "ui_case_fee_view.h"

namespace kelmora {

namespace {

const QString kTooLargeMessage = QStringLiteral("真有十亿以上的吗?数额过大。");

enum FeeMode { kFullFee = 0, kHalvedFee = 1 };

}  // namespace

CaseFeePage::CaseFeePage(Registry& registry, MessageBoxes& boxes, QLineEdit& clipboardEdit,
                         QWidget* parent)
    : QFrame(parent),
      registry_(registry),
      boxes_(boxes),
      ui_(std::make_unique<Ui::CaseFeePageForm>()),
      decimalSeparator_(LocaleDecimalSeparator()) {
  ui_->setupUi(this);
  ui_->Button1->hide();
  ui_->Label26->hide();
  // The watermark lies beneath the results, the frame beneath everything.
  ui_->Label26->lower();
  ui_->Bevel1->lower();
  ui_->SpeedButtonjishu->setAutoRaise(true);
  ui_->SpeedButtonjishu->setFocusPolicy(Qt::NoFocus);
  ApplyLook();

  BindResultButton(*ui_->SpeedButton3, clipboardEdit, {ui_->label}, boxes_);
  BindResultButton(*ui_->SpeedButton5, clipboardEdit, {ui_->Label7, ui_->Label6}, boxes_);
  BindResultButton(*ui_->SpeedButton6, clipboardEdit, {ui_->Label33, ui_->Label4}, boxes_);

  // edtBdChange clicks Button1. textChanged also fires for texts the page sets
  // itself (and, in QLineEdit, only when the text really changes), which the
  // reset of a bad amount relies on.
  connect(ui_->edtBd, &QLineEdit::textChanged, ui_->Button1, &QPushButton::click);
  connect(ui_->Button1, &QPushButton::clicked, this, &CaseFeePage::Button1Click);
  connect(ui_->ComboBox1, &CloseUpComboBox::closedUp, this, &CaseFeePage::Button1Click);
  connect(ui_->ComboBox2, &CloseUpComboBox::closedUp, this, &CaseFeePage::Button1Click);
}

CaseFeePage::~CaseFeePage() = default;

QToolButton& CaseFeePage::BaseButton() { return *ui_->SpeedButtonjishu; }

void CaseFeePage::ApplyLook() {
  const QString song = QStringLiteral("宋体");
  const QString hei = QStringLiteral("黑体");
  SetPixelFont(*this, song, 16);
  SetTextColour(*this, kBlack);

  SetPixelFont(*ui_->Label1, song, 15, Weight::Bold);
  SetTextColour(*ui_->Label1, kNavy);
  SetPixelFont(*ui_->edtBd, song, 17, Weight::Bold);
  SetPixelFont(*ui_->Label2, hei, 16);
  SetTextColour(*ui_->Label2, kNavy);
  SetPixelFont(*ui_->Label24, song, 15);
  SetPixelFont(*ui_->Label34, song, 13);
  SetTextColour(*ui_->Label34, kNavy);
  for (QComboBox* list :
       {static_cast<QComboBox*>(ui_->ComboBox1), static_cast<QComboBox*>(ui_->ComboBox2)}) {
    SetPixelFont(*list, song, 13);
    SetListBackground(*list, InfoBackground());
    UseCompactArrow(*list);
  }
  SetPixelFont(*ui_->Label29, song, 13);
  SetTextColour(*ui_->Label29, kNavy);
  SetPixelFont(*ui_->SpeedButtonjishu, song, 13);
  SetPixelFont(*ui_->Label26, song, 133);
  SetTextColour(*ui_->Label26, InfoBackground());
  ui_->Label26->setAttribute(Qt::WA_TransparentForMouseEvents);
  ui_->Label26->setTextFormat(Qt::PlainText);
  for (QLabel* name : {ui_->label, ui_->Label7, ui_->Label33, ui_->Label4}) {
    SetPixelFont(*name, song, 15);
  }
  SetPixelFont(*ui_->Label6, song, 13);
  SetPixelFont(*ui_->Button1, hei, 15);
}

void CaseFeePage::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LocaleChange) decimalSeparator_ = LocaleDecimalSeparator();
  QFrame::changeEvent(event);
}

void CaseFeePage::Button1Click() {
  RunGuarded(boxes_, [this] { Evaluate(); });
}

void CaseFeePage::Evaluate() {
  emit evaluated();
  QLineEdit& amountEdit = *ui_->edtBd;

  // The base amounts are read on every evaluation, before anything else and
  // outside the reset below: a registry failure ends the evaluation here.
  const BaseAmounts bases = ReadBaseAmounts(registry_);
  ui_->SpeedButtonjishu->setText(QString::fromStdString(
      BaseButtonCaption(integerText(bases.Divorce), integerText(bases.Personality))));

  const std::optional<double> typed =
      ReadAmountField(amountEdit, boxes_, kTooLargeMessage, decimalSeparator_);
  if (!typed) return;
  const double amount = *typed;

  ui_->Label24->setText(QString::fromStdString(ChineseAmountText(amount)));
  ui_->Label24->adjustSize();

  const double property = PropertyCaseFee(amount);
  const double divorce = DivorceCaseFee(amount, bases.Divorce);
  const double personality = PersonalityCaseFee(amount, bases.Personality);

  const int mode = ui_->ComboBox2->currentIndex();
  const auto render = [&](double fee) { return RenderedFee(fee, mode, decimalSeparator_); };
  double factor = 0;
  switch (ui_->ComboBox1->currentIndex()) {
    case kFullFee:
      ui_->Label26->hide();
      factor = 1.0;
      break;
    case kHalvedFee:
      ui_->Label26->show();
      // Half of a double is exact: the renderer gets exactly half the fee.
      factor = 0.5;
      break;
    default:
      return;
  }
  ui_->SpeedButton3->setText(render(property * factor));
  ui_->SpeedButton5->setText(render(divorce * factor));
  ui_->SpeedButton6->setText(render(personality * factor));
}

}  // namespace kelmora
