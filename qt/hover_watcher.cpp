#include "qt/hover_watcher.h"

#include <QEvent>
#include <QWidget>

namespace kelmora {

HoverWatcher::HoverWatcher(QWidget& watched, std::function<void()> entered,
                           std::function<void()> left)
    : QObject(&watched), entered_(std::move(entered)), left_(std::move(left)) {
  watched.installEventFilter(this);
}

bool HoverWatcher::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Enter) entered_();
  if (event->type() == QEvent::Leave) left_();
  return QObject::eventFilter(watched, event);
}

}  // namespace kelmora
