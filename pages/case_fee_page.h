// The tab "案件受理费": case acceptance fees of property, divorce and
// personality-rights cases, in full or halved.
#pragma once

#include <QWidget>

class QLineEdit;
class QToolButton;

namespace kelmora {

class MessageBoxes;
class Registry;

// The page's root widget is Panel2, which fills TabSheet1.
class CaseFeePage : public QWidget {
  Q_OBJECT
 public:
  // clipboardEdit is the header's hidden Edit1, through which the result
  // buttons copy their captions.
  CaseFeePage(Registry& registry, MessageBoxes& boxes, QLineEdit& clipboardEdit,
              QWidget* parent = nullptr);

  // SpeedButtonjishu: the main window sets its caption on first activation and
  // opens the base amount dialog on its click; the dialog sets its caption.
  QToolButton& BaseButton();

 private:
  Registry& registry_;
  MessageBoxes& boxes_;
  QLineEdit& clipboardEdit_;
  QToolButton* baseButton_ = nullptr;
};

}  // namespace kelmora
