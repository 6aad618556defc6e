// Reports the pointer entering and leaving a widget.
#pragma once

#include <functional>

#include <QObject>

class QEvent;
class QWidget;

namespace kelmora {

class HoverWatcher final : public QObject {
 public:
  // Lives as long as the watched widget.
  HoverWatcher(QWidget& watched, std::function<void()> entered, std::function<void()> left);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::function<void()> entered_;
  std::function<void()> left_;
};

}  // namespace kelmora
