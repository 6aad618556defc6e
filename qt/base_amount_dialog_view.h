// The base amount dialog Form2: changes the divorce and personality-rights base
// amounts within the ranges the Measures allow (50 to 300 and 100 to 500 yuan,
// both ends included) and writes them to the store. It is created hidden at
// start-up, binds itself to the base button and is reused for every opening.
#pragma once

#include <memory>

#include <QDialog>
#include <QString>

class QCloseEvent;
class QKeyEvent;
class QLineEdit;
class QToolButton;

namespace Ui {
class BaseAmountDialogForm;
}

namespace kelmora {

class MessageBoxes;
class Registry;

class BaseAmountDialog final : public QDialog {
  Q_OBJECT
 public:
  // baseButton is SpeedButtonjishu: its click opens the dialog, and a confirmed
  // change sets its caption. All three must outlive the dialog.
  BaseAmountDialog(Registry& registry, MessageBoxes& boxes, QToolButton& baseButton,
                   QWidget* parent = nullptr);
  ~BaseAmountDialog() override;

  QLineEdit& DivorceEdit();      // Edit1
  QLineEdit& PersonalityEdit();  // Edit2
  QToolButton& ConfirmButton();  // SpeedButton1, "确定修改"
  QToolButton& ReturnButton();   // SpeedButton2, "返回"

  // The base button's click: fills both edits from the store and shows the
  // dialog modally; a failed read shows the error box and nothing opens.
  void SpeedButtonjishuClick();
  // "确定修改": checks the two texts and, when they pass, stores them, sets the
  // base button's caption and closes with Accepted.
  void SpeedButton1Click();
  // "返回": closes with Rejected; nothing is stored.
  void SpeedButton2Click();

 protected:
  // The dialog has no default and no cancel button: Enter and Esc do nothing.
  void keyPressEvent(QKeyEvent* event) override;
  // The close box acts as "返回".
  void closeEvent(QCloseEvent* event) override;

 private:
  void Confirm();

  Registry& registry_;
  MessageBoxes& boxes_;
  QToolButton& baseButton_;
  std::unique_ptr<Ui::BaseAmountDialogForm> ui_;
};

// The three refusals of "确定修改".
inline const QString kNotAnIntegerMessage =
    QStringLiteral("出错，请确认输入的是小写数字。操作被退回。");
inline const QString kDivorceOutOfRangeMessage =
    QStringLiteral("离婚案件收费基数设定高于或低于法定数，操作被退回。");
inline const QString kPersonalityOutOfRangeMessage =
    QStringLiteral("人格权侵权案件收费基数设定高于或停低于法定数，操作被退回。");

}  // namespace kelmora
