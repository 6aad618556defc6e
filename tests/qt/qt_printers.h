// How GoogleTest prints Qt's value types in a failure: as texts and values,
// not as the bytes of the objects.
#pragma once

#include <QColor>
#include <QDate>
#include <QDateTime>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <ostream>

// Qt's value types live in the global namespace, and GoogleTest finds a
// type's PrintTo in the type's own namespace: these cannot live in
// kelmora::test.
inline void PrintTo(const QString& text, std::ostream* out) {
  *out << '"' << text.toStdString() << '"';
}
inline void PrintTo(const QColor& colour, std::ostream* out) {
  *out << "RGB(" << colour.red() << ", " << colour.green() << ", " << colour.blue() << ")";
}
inline void PrintTo(const QPoint& point, std::ostream* out) {
  *out << "(" << point.x() << ", " << point.y() << ")";
}
inline void PrintTo(const QSize& size, std::ostream* out) {
  *out << size.width() << "x" << size.height();
}
inline void PrintTo(const QRect& rect, std::ostream* out) {
  *out << rect.width() << "x" << rect.height() << " at (" << rect.x() << ", " << rect.y() << ")";
}
inline void PrintTo(const QDate& date, std::ostream* out) {
  *out << date.toString(Qt::ISODate).toStdString();
}
inline void PrintTo(const QDateTime& dateTime, std::ostream* out) {
  *out << dateTime.toString(Qt::ISODateWithMs).toStdString();
}
