// The base amount dialog on Qt ("起算基数设定"): the designed layout
// (base_amount_dialog_window.ui), modal, and the wiring of its buttons to the
// dialog's behaviour (pages/base_amount_dialog.h). It is made once, hidden,
// and reused for every opening.
#pragma once

#include <memory>

#include <QDialog>

#include "pages/base_amount_dialog.h"
#include "qt/widget_view.h"

class QCloseEvent;
class QKeyEvent;

namespace Ui {
class BaseAmountDialogWindow;
}

namespace kelmora {

class BaseAmountDialogWindow final : public QDialog,
                                     public WidgetView<BaseAmountControl>,
                                     public BaseAmountDialogView {
  Q_OBJECT
 public:
  BaseAmountDialogWindow(Desktop& desktop, Registry& registry, QWidget* parent = nullptr);
  ~BaseAmountDialogWindow() override;

  BaseAmountDialog& dialog() { return dialog_; }

  void runModal() override;
  void closeModal() override;

 protected:
  // The dialog has no default and no cancel button: Enter and Esc do nothing.
  void keyPressEvent(QKeyEvent* event) override;
  // The close box acts as "返回".
  void closeEvent(QCloseEvent* event) override;

 private:
  std::unique_ptr<Ui::BaseAmountDialogWindow> ui_;
  BaseAmountDialog dialog_;
};

}  // namespace kelmora
