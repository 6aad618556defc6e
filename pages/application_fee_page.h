// The tab "申请费": application fees for execution, property preservation and
// a payment order.
#pragma once

#include <QWidget>

class QLineEdit;

namespace kelmora {

class MessageBoxes;

// The page's root widget is Panel5, which fills TabSheet5.
class ApplicationFeePage : public QWidget {
  Q_OBJECT
 public:
  // clipboardEdit is the header's hidden Edit1, through which the result
  // buttons copy their captions.
  ApplicationFeePage(MessageBoxes& boxes, QLineEdit& clipboardEdit, QWidget* parent = nullptr);

 private:
  MessageBoxes& boxes_;
  QLineEdit& clipboardEdit_;
};

}  // namespace kelmora
