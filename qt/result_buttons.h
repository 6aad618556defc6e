// The Qt side of the result buttons: flat buttons that take no focus, show
// their hint as a tooltip, and report clicks and the pointer's entering and
// leaving to the page's ResultButtons.
#pragma once

#include <functional>

#include <QEvent>
#include <QObject>
#include <QString>
#include <QToolButton>

#include "pages/result_buttons.h"

namespace kelmora {

// Reports the pointer entering and leaving a widget.
class HoverWatcher final : public QObject {
 public:
  HoverWatcher(QWidget& watched, std::function<void()> entered, std::function<void()> left);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::function<void()> entered_;
  std::function<void()> left_;
};

// Makes `button` a result button of the page whose behaviour is `buttons`.
template <typename Control>
void bindResultButton(QToolButton& button, ResultButtons<Control>& buttons, Control control) {
  button.setAutoRaise(true);
  button.setFocusPolicy(Qt::NoFocus);
  button.setToolTip(QString::fromUtf8(kResultButtonHint));
  new HoverWatcher(
      button, [&buttons, control] { buttons.pointerEntered(control); },
      [&buttons, control] { buttons.pointerLeft(control); });
  QObject::connect(&button, &QToolButton::clicked, &button,
                   [&buttons, control] { buttons.clicked(control); });
}

}  // namespace kelmora
