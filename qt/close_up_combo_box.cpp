#include "qt/close_up_combo_box.h"

#include <QAbstractItemView>
#include <QEvent>

namespace kelmora {

CloseUpComboBox::CloseUpComboBox(QWidget* parent) : QComboBox(parent) {}

void CloseUpComboBox::showPopup() {
  QComboBox::showPopup();
  // The list's window exists once it has been shown; watching its hiding
  // catches every way of closing it. Installing the filter again is harmless.
  if (QWidget* list = view()->window(); list != window()) list->installEventFilter(this);
}

bool CloseUpComboBox::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Hide && watched == view()->window()) {
    QMetaObject::invokeMethod(this, &CloseUpComboBox::closedUp, Qt::QueuedConnection);
  }
  return QComboBox::eventFilter(watched, event);
}

}  // namespace kelmora
