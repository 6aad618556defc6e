// A drop-down list that tells when its list closes. The fee pages evaluate on
// the closing of a list, not on a change of selection: arrow keys on a closed
// list change the selection and evaluate nothing.
#pragma once

#include <QComboBox>

namespace kelmora {

class CloseUpComboBox : public QComboBox {
  Q_OBJECT
 public:
  explicit CloseUpComboBox(QWidget* parent = nullptr);

  void showPopup() override;

 signals:
  // The open list has closed, whatever closed it (an item picked, Esc, a
  // click elsewhere). Emitted once the event that closed the list has been
  // handled, so that a picked item is already the current one: Qt closes the
  // list before it sets the index.
  void closedUp();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace kelmora
