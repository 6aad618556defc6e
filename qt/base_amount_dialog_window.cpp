#include "qt/base_amount_dialog_window.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QToolButton>

#include "qt/widget_look.h"
#include "ui_base_amount_dialog_window.h"

namespace kelmora {

BaseAmountDialogWindow::BaseAmountDialogWindow(Desktop& desktop, Registry& registry,
                                               QWidget* parent)
    : QDialog(parent),
      ui_(std::make_unique<Ui::BaseAmountDialogWindow>()),
      dialog_(*this, desktop, registry) {
  ui_->setupUi(this);
  bindControls(*this, BaseAmountControl::ReturnButton);
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
  setPixelSize(*this, 15);
  resize(318, 219);
  move(366, 269);
  // The personality-rights edit is first in the tab order, so the first
  // opening starts there; later openings keep the focus where the user left it.
  ui_->personalityEdit->setFocus(Qt::OtherFocusReason);

  connect(ui_->confirmButton, &QToolButton::clicked, this, [this] { dialog_.confirmClicked(); });
  connect(ui_->returnButton, &QToolButton::clicked, this, [this] { dialog_.returnClicked(); });
}

BaseAmountDialogWindow::~BaseAmountDialogWindow() = default;

void BaseAmountDialogWindow::runModal() { exec(); }

void BaseAmountDialogWindow::closeModal() { done(QDialog::Rejected); }

void BaseAmountDialogWindow::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Escape:
    case Qt::Key_Return:
    case Qt::Key_Enter:
      event->accept();
      return;
    default:
      QDialog::keyPressEvent(event);
  }
}

void BaseAmountDialogWindow::closeEvent(QCloseEvent* event) {
  // The window closes only through the dialog, which then hides it.
  event->ignore();
  if (isVisible()) dialog_.returnClicked();
}

}  // namespace kelmora
