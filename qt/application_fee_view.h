// The tab "申请费": application fees for execution, property preservation and
// a payment order.
#pragma once

#include <memory>
#include <string>

#include <QFrame>

class QLineEdit;

namespace Ui {
class ApplicationFeePageForm;
}

namespace kelmora {

class MessageBoxes;

// The page's root widget is Panel5, which fills TabSheet5. Every change of the
// amount text and every closing of its list evaluates the page.
class ApplicationFeePage : public QFrame {
  Q_OBJECT
 public:
  // clipboardEdit is the header's hidden Edit1, through which the result
  // buttons copy their captions.
  ApplicationFeePage(MessageBoxes& boxes, QLineEdit& clipboardEdit, QWidget* parent = nullptr);
  ~ApplicationFeePage() override;

 signals:
  // An evaluation has started (one per run of Button2Click, nested ones too).
  void evaluated();

 protected:
  void changeEvent(QEvent* event) override;

 private:
  void Button2Click();
  void Evaluate();
  void ApplyLook();

  MessageBoxes& boxes_;
  std::unique_ptr<Ui::ApplicationFeePageForm> ui_;
  std::string decimalSeparator_;
};

}  // namespace kelmora
