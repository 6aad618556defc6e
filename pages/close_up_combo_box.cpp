#include "pages/close_up_combo_box.h"

#include <QAbstractItemView>

namespace kelmora {

CloseUpComboBox::CloseUpComboBox(QWidget* parent) : QComboBox(parent) {}

void CloseUpComboBox::hidePopup() {
  // QComboBox also calls hidePopup when it is hidden or disabled (a change of
  // tab, for instance) while no list is open: that is no closing.
  const QWidget* list = view() ? view()->window() : nullptr;
  const bool wasOpen = list && list != window() && list->isVisible();
  QComboBox::hidePopup();
  if (wasOpen) {
    QMetaObject::invokeMethod(this, &CloseUpComboBox::closedUp, Qt::QueuedConnection);
  }
}

}  // namespace kelmora
