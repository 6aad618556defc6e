#include "pages/message_boxes.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>

namespace kelmora {

namespace {

const QString kApplicationTitle = QStringLiteral("Kelmora");

void CentreOnScreen(QWidget& box) {
  box.adjustSize();
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    QRect frame = box.frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    box.move(frame.topLeft());
  }
}

}  // namespace

QString ErrorBoxText(const QString& message) {
  if (!message.isEmpty() && message.back() > QChar(u'.')) {
    return message + QChar(u'.');
  }
  return message;
}

void ModalMessageBoxes::ShowMessage(const QString& text) {
  QMessageBox box(QMessageBox::NoIcon, kApplicationTitle, text, QMessageBox::Ok,
                  QApplication::activeWindow());
  box.setObjectName(QStringLiteral("MessageBox"));
  CentreOnScreen(box);
  box.exec();
}

void ModalMessageBoxes::ShowError(const QString& message) {
  QMessageBox box(QMessageBox::Critical, kApplicationTitle, ErrorBoxText(message),
                  QMessageBox::Ok, QApplication::activeWindow());
  box.setObjectName(QStringLiteral("ErrorBox"));
  box.exec();
}

}  // namespace kelmora
