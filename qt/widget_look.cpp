#include "qt/widget_look.h"

#include <QApplication>
#include <QWidget>

namespace kelmora {

QString qString(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QFont pixelFont(const LayoutFont& font) {
  QFont made(qString(font.family));
  made.setPixelSize(font.pixels);
  made.setBold(font.bold);
  return made;
}

QColor colourOf(LayoutColour colour) {
  const ColourValue value = colourValue(colour);
  const QPalette palette = QApplication::palette();
  switch (value.system) {
    case SystemColour::WindowText:
      return palette.color(QPalette::WindowText);
    case SystemColour::ButtonFace:
      return palette.color(QPalette::Button);
    case SystemColour::InfoBackground:
      return palette.color(QPalette::ToolTipBase);
    case SystemColour::None:
      break;
  }
  return QColor(value.red, value.green, value.blue);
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

}  // namespace kelmora
