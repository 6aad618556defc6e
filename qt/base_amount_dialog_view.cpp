#include "qt/base_amount_dialog_view.h"

#include <cstdint>
#include <optional>
#include <string>

#include <QCloseEvent>
#include <QFont>
#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>

#include "core/text_conversions.h"
#include "qt/handler_guard.h"
#include "qt/message_boxes.h"
#include "store/base_amount_store.h"
#include "ui_base_amount_dialog_view.h"

namespace kelmora {

namespace {

constexpr int kDivorceMinimum = 50;
constexpr int kDivorceMaximum = 300;
constexpr int kPersonalityMinimum = 100;
constexpr int kPersonalityMaximum = 500;

// Whether nothing is left of the text once the characters below 33 (blanks and
// control characters) are trimmed from both ends. Only the emptiness test
// trims; the conversion reads the text as typed.
bool IsEmptyWhenTrimmed(const QString& text) {
  for (const QChar c : text) {
    if (c.unicode() >= 33) return false;
  }
  return true;
}

}  // namespace

BaseAmountDialog::BaseAmountDialog(Registry& registry, MessageBoxes& boxes, QToolButton& baseButton,
                                   QWidget* parent)
    : QDialog(parent),
      registry_(registry),
      boxes_(boxes),
      baseButton_(baseButton),
      ui_(std::make_unique<Ui::BaseAmountDialogForm>()) {
  ui_->setupUi(this);
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
  QFont font = this->font();
  font.setPixelSize(15);
  setFont(font);
  resize(318, 219);
  move(366, 269);
  // Edit2 is first in the tab order, so the first opening starts there; later
  // openings keep the focus where the user left it.
  ui_->Edit2->setFocus(Qt::OtherFocusReason);

  connect(&baseButton_, &QToolButton::clicked, this, &BaseAmountDialog::SpeedButtonjishuClick);
  connect(ui_->SpeedButton1, &QToolButton::clicked, this, &BaseAmountDialog::SpeedButton1Click);
  connect(ui_->SpeedButton2, &QToolButton::clicked, this, &BaseAmountDialog::SpeedButton2Click);
}

BaseAmountDialog::~BaseAmountDialog() = default;

QLineEdit& BaseAmountDialog::DivorceEdit() { return *ui_->Edit1; }
QLineEdit& BaseAmountDialog::PersonalityEdit() { return *ui_->Edit2; }
QToolButton& BaseAmountDialog::ConfirmButton() { return *ui_->SpeedButton1; }
QToolButton& BaseAmountDialog::ReturnButton() { return *ui_->SpeedButton2; }

void BaseAmountDialog::SpeedButtonjishuClick() {
  RunGuarded(boxes_, [this] {
    const BaseAmounts amounts = ReadBaseAmounts(registry_);
    ui_->Edit1->setText(QString::fromStdString(integerText(amounts.Divorce)));
    ui_->Edit2->setText(QString::fromStdString(integerText(amounts.Personality)));
    exec();  // the result is not used
  });
}

void BaseAmountDialog::SpeedButton1Click() {
  RunGuarded(boxes_, [this] { Confirm(); });
}

void BaseAmountDialog::SpeedButton2Click() {
  RunGuarded(boxes_, [this] { reject(); });
}

void BaseAmountDialog::Confirm() {
  const QString divorceText = ui_->Edit1->text();
  const QString personalityText = ui_->Edit2->text();
  if (IsEmptyWhenTrimmed(divorceText) || IsEmptyWhenTrimmed(personalityText)) return;

  const std::string divorceUtf8 = divorceText.toStdString();
  const std::string personalityUtf8 = personalityText.toStdString();
  const std::optional<std::int32_t> divorce = textToInteger(divorceUtf8);
  const std::optional<std::int32_t> personality =
      divorce ? textToInteger(personalityUtf8) : std::nullopt;
  if (!divorce || !personality) {
    boxes_.ShowMessage(kNotAnIntegerMessage);
    return;
  }
  if (*divorce > kDivorceMaximum || *divorce < kDivorceMinimum) {
    boxes_.ShowMessage(kDivorceOutOfRangeMessage);
    return;
  }
  if (*personality > kPersonalityMaximum || *personality < kPersonalityMinimum) {
    boxes_.ShowMessage(kPersonalityOutOfRangeMessage);
    return;
  }

  // A failed write ends here through the error box: the dialog stays open and
  // the caption keeps its text.
  WriteBaseAmounts(registry_, BaseAmounts{*divorce, *personality});
  // The caption shows the texts as typed; the next evaluation on the case
  // acceptance tab rebuilds it from the stored numbers.
  baseButton_.setText(QString::fromStdString(BaseButtonCaption(divorceUtf8, personalityUtf8)));
  accept();
}

void BaseAmountDialog::keyPressEvent(QKeyEvent* event) {
  RunGuarded(boxes_, [this, event] {
    switch (event->key()) {
      case Qt::Key_Escape:
      case Qt::Key_Return:
      case Qt::Key_Enter:
        event->accept();
        return;
      default:
        QDialog::keyPressEvent(event);
    }
  });
}

void BaseAmountDialog::closeEvent(QCloseEvent* event) {
  RunGuarded(boxes_, [this] { reject(); });
  event->accept();
}

}  // namespace kelmora
