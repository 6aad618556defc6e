// Fonts and colours of the layouts on Qt: fonts in pixels, the layouts'
// colours with the desktop's own for the system colours.
#pragma once

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QString>

#include "pages/layouts.h"

class QWidget;

namespace kelmora {

QString qString(std::string_view text);

// The font of the layouts in pixels.
QFont pixelFont(const LayoutFont& font);
// A layout colour; a system colour is the application palette's.
QColor colourOf(LayoutColour colour);

// One colour of the widget's palette.
void setPaletteColour(QWidget& widget, QPalette::ColorRole role, const QColor& colour);
// The colour of the widget's text (labels, edits, buttons, lists).
void setWidgetTextColour(QWidget& widget, const QColor& colour);
// The background of a drop-down list and of its open list.
void setListBackground(QWidget& widget, const QColor& colour);

}  // namespace kelmora
