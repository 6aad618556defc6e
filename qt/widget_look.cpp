#include "qt/widget_look.h"

#include <QApplication>
#include <QFont>
#include <QPalette>
#include <QWidget>

namespace kelmora {

void setPixelFont(QWidget& widget, const QString& family, int pixels, Weight weight) {
  QFont font(family);
  font.setPixelSize(pixels);
  font.setBold(weight == Weight::Bold);
  widget.setFont(font);
}

void setPixelSize(QWidget& widget, int pixels) {
  QFont font = widget.font();
  font.setPixelSize(pixels);
  widget.setFont(font);
}

void setPaletteColour(QWidget& widget, QPalette::ColorRole role, const QColor& colour) {
  QPalette palette = widget.palette();
  palette.setColor(role, colour);
  widget.setPalette(palette);
}

void setWidgetTextColour(QWidget& widget, const QColor& colour) {
  QPalette palette = widget.palette();
  for (const QPalette::ColorRole role :
       {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
    palette.setColor(role, colour);
  }
  widget.setPalette(palette);
}

void setListBackground(QWidget& widget, const QColor& colour) {
  QPalette palette = widget.palette();
  for (const QPalette::ColorRole role : {QPalette::Base, QPalette::Button}) {
    palette.setColor(role, colour);
  }
  widget.setPalette(palette);
}

QColor infoBackground() { return QApplication::palette().color(QPalette::ToolTipBase); }

}  // namespace kelmora
