// What differs between the two major versions of Qt the front end is built
// with, Qt 6 and Qt 5.15, written once: the rest of the host and its tests
// use these names and never test the version themselves.
//
//   - QCalendarWidget::paintCell: the date by value (6) or by reference (5).
//   - QIcon::pixmap in device pixels: with a device pixel ratio of 1 (6); Qt 5
//     gives device pixels already, since the program does not set
//     Qt::AA_UseHighDpiPixmaps.
//   - QIconEngine::availableSizes and isNull: virtual (6), answered through
//     virtual_hook (5).
//   - QLabel::pixmap: a value (6), a pointer (5; a value with a tag).
//   - QFontDatabase::hasFamily: static (6), a member (5).
#pragma once

#include <QDate>
#include <QFontDatabase>
#include <QIcon>
#include <QIconEngine>
#include <QLabel>
#include <QList>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <QtGlobal>

namespace kelmora::qtcompat {

// The type of the date QCalendarWidget::paintCell is given.
#if QT_VERSION_MAJOR >= 6
using PaintedDate = QDate;
#else
using PaintedDate = const QDate&;
#endif

// The icon's pixmap of exactly that many device pixels.
inline QPixmap devicePixmap(const QIcon& icon, const QSize& size, QIcon::Mode mode,
                            QIcon::State state) {
#if QT_VERSION_MAJOR >= 6
  return icon.pixmap(size, 1.0, mode, state);
#else
  return icon.pixmap(size, mode, state);
#endif
}

// An icon engine that is never null and lists its sizes itself (sizesOf).
class SizedIconEngine : public QIconEngine {
 public:
#if QT_VERSION_MAJOR >= 6
  QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
    return sizesOf(mode, state);
  }
  bool isNull() override { return false; }
#else
  void virtual_hook(int id, void* data) override {
    switch (id) {
      case QIconEngine::AvailableSizesHook: {
        auto& argument = *static_cast<QIconEngine::AvailableSizesArgument*>(data);
        argument.sizes = sizesOf(argument.mode, argument.state);
        return;
      }
      case QIconEngine::IsNullHook:
        *static_cast<bool*>(data) = false;
        return;
      default:
        QIconEngine::virtual_hook(id, data);
    }
  }
#endif

 protected:
  virtual QList<QSize> sizesOf(QIcon::Mode mode, QIcon::State state) = 0;
};

// The label's picture (a null pixmap when it shows none).
inline QPixmap labelPixmap(const QLabel& label) {
#if QT_VERSION_MAJOR >= 6
  return label.pixmap();
#else
  return label.pixmap(Qt::ReturnByValue);
#endif
}

// Whether a font family of that name is installed.
inline bool hasFontFamily(const QString& family) {
#if QT_VERSION_MAJOR >= 6
  return QFontDatabase::hasFamily(family);
#else
  return QFontDatabase().hasFamily(family);
#endif
}

}  // namespace kelmora::qtcompat
