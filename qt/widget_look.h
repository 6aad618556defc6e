// Fonts and colours of the designed layouts. Designer forms know fonts only in
// points; the layouts give them in pixels, so the pages set them here.
#pragma once

#include <QColor>
#include <QPalette>
#include <QString>

class QWidget;

namespace kelmora {

// The named colours of the designed layouts (navy, green, black, red).
inline const QColor kNavy{0, 0, 128};
inline const QColor kGreen{0, 128, 0};
inline const QColor kBlack{0, 0, 0};
inline const QColor kRed{255, 0, 0};
inline const QColor kMaroon{128, 0, 0};
inline const QColor kGrey{128, 128, 128};
inline const QColor kYellow{255, 255, 0};

enum class Weight { Regular, Bold };

void setPixelFont(QWidget& widget, const QString& family, int pixels,
                  Weight weight = Weight::Regular);
// The pixel size of the widget's font, keeping the family and weight it has.
void setPixelSize(QWidget& widget, int pixels);
// One colour of the widget's palette.
void setPaletteColour(QWidget& widget, QPalette::ColorRole role, const QColor& colour);
// The colour of the widget's text (labels, edits, buttons, lists).
void setWidgetTextColour(QWidget& widget, const QColor& colour);
// The background of a drop-down list and of its open list.
void setListBackground(QWidget& widget, const QColor& colour);
// clInfoBk: the background colour of tooltips.
QColor infoBackground();

}  // namespace kelmora
