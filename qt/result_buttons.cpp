#include "qt/result_buttons.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

#include "qt/handler_guard.h"
#include "qt/widget_look.h"

namespace kelmora {

void CopyCaption(const QToolButton& button, QLineEdit& clipboardEdit) {
  clipboardEdit.setText(button.text());
  clipboardEdit.selectAll();
  clipboardEdit.copy();
}

void BindResultButton(QToolButton& button, QLineEdit& clipboardEdit,
                      std::initializer_list<QLabel*> caseNameLabels, MessageBoxes& boxes) {
  button.setAutoRaise(true);
  button.setFocusPolicy(Qt::NoFocus);
  button.setToolTip(kResultButtonHint);
  button.installEventFilter(new ResultButtonHighlight(button, caseNameLabels));
  QObject::connect(&button, &QToolButton::clicked, &button, [&button, &clipboardEdit, &boxes] {
    RunGuarded(boxes, [&] { CopyCaption(button, clipboardEdit); });
  });
}

ResultButtonHighlight::ResultButtonHighlight(QToolButton& button,
                                             std::initializer_list<QLabel*> caseNameLabels)
    : QObject(&button), labels_(caseNameLabels) {
  setObjectName(button.objectName() + QStringLiteral("Highlight"));
}

bool ResultButtonHighlight::eventFilter(QObject* watched, QEvent* event) {
  // The colour is set outright; no earlier colour is kept.
  if (event->type() == QEvent::Enter || event->type() == QEvent::Leave) {
    const QColor& colour = event->type() == QEvent::Enter ? kRed : kBlack;
    for (QLabel* label : labels_) SetTextColour(*label, colour);
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace kelmora
