// The tab "案件受理费": case acceptance fees of property, divorce and
// personality-rights cases, in full or halved.
#pragma once

#include <memory>
#include <string>

#include <QFrame>

class QLineEdit;
class QToolButton;

namespace Ui {
class CaseFeePageForm;
}

namespace kelmora {

class MessageBoxes;
class Registry;

// The page's root widget is Panel2, which fills TabSheet1. Every change of the
// amount text and every closing of one of its two lists evaluates the page.
class CaseFeePage : public QFrame {
  Q_OBJECT
 public:
  // clipboardEdit is the header's hidden Edit1, through which the result
  // buttons copy their captions.
  CaseFeePage(Registry& registry, MessageBoxes& boxes, QLineEdit& clipboardEdit,
              QWidget* parent = nullptr);
  ~CaseFeePage() override;

  // SpeedButtonjishu: the main window sets its caption on first activation and
  // opens the base amount dialog on its click; the dialog sets its caption.
  QToolButton& BaseButton();

 signals:
  // An evaluation has started (one per run of Button1Click, nested ones too).
  void evaluated();

 protected:
  void changeEvent(QEvent* event) override;

 private:
  void Button1Click();
  void Evaluate();
  void ApplyLook();

  Registry& registry_;
  MessageBoxes& boxes_;
  std::unique_ptr<Ui::CaseFeePageForm> ui_;
  std::string decimalSeparator_;
};

}  // namespace kelmora
