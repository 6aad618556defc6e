// The result buttons of the two fee tabs: flat buttons whose caption is a fee.
// A click puts the caption on the clipboard; while the pointer is over a
// button, the name of its kind of case turns red.
#pragma once

#include <initializer_list>

#include <QList>
#include <QObject>
#include <QString>

class QLabel;
class QLineEdit;
class QToolButton;

namespace kelmora {

class MessageBoxes;

inline const QString kResultButtonHint = QStringLiteral("点击此处，自动复制计算结果");

// Makes button a result button: flat, no focus, the hint as tooltip, the copy
// on click and the highlight of caseNameLabels on pointer enter and leave.
// clipboardEdit is the header's hidden Edit1; the binding lives as a child of
// the button.
void BindResultButton(QToolButton& button, QLineEdit& clipboardEdit,
                      std::initializer_list<QLabel*> caseNameLabels, MessageBoxes& boxes);

// Copies the caption through clipboardEdit: set its text, select all, copy. An
// empty caption selects nothing and leaves the clipboard as it was.
void CopyCaption(const QToolButton& button, QLineEdit& clipboardEdit);

class ResultButtonHighlight : public QObject {
  Q_OBJECT
 public:
  ResultButtonHighlight(QToolButton& button, std::initializer_list<QLabel*> caseNameLabels);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QList<QLabel*> labels_;
};

}  // namespace kelmora
