#include "qt/message_boxes.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <QShowEvent>

namespace kelmora {

namespace {

const QString kApplicationTitle = QStringLiteral("Kelmora");

// A message box sizes itself to its text as it is shown, so it is centred
// only then, before the window system maps it.
class CentredMessageBox final : public QMessageBox {
 public:
  using QMessageBox::QMessageBox;

 protected:
  void showEvent(QShowEvent* event) override {
    QMessageBox::showEvent(event);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
      QRect frame = frameGeometry();
      frame.moveCenter(screen->availableGeometry().center());
      move(frame.topLeft());
    }
  }
};

}  // namespace

QString ErrorBoxText(const QString& message) {
  if (!message.isEmpty() && message.back() > QChar(u'.')) {
    return message + QChar(u'.');
  }
  return message;
}

void ModalMessageBoxes::ShowMessage(const QString& text) {
  CentredMessageBox box(QMessageBox::NoIcon, kApplicationTitle, text, QMessageBox::Ok,
                        QApplication::activeWindow());
  box.setObjectName(QStringLiteral("MessageBox"));
  box.exec();
}

void ModalMessageBoxes::ShowError(const QString& message) {
  QMessageBox box(QMessageBox::Critical, kApplicationTitle, ErrorBoxText(message), QMessageBox::Ok,
                  QApplication::activeWindow());
  box.setObjectName(QStringLiteral("ErrorBox"));
  box.exec();
}

}  // namespace kelmora
