// The Chinese font families the layouts name (宋体, 黑体, 仿宋_GB2312) are
// Windows fonts. On Linux they resolve to free fonts of the same style that
// Debian packages: AR PL UMing (a Song/Ming face), WenQuanYi Zen Hei (a
// Hei/sans face) and AR PL UKai (a Kai face, the closest free match to the
// FangSong title font).
#pragma once

#include <QString>
#include <QStringList>

namespace kelmora {

struct FontSubstitution {
  QString family;            // the family name the layouts use
  QStringList replacements;  // installed families, best first
};

// The table above, one entry per family.
const QList<FontSubstitution>& fontSubstitutions();

// Registers the substitutions with Qt; call once after the application object
// exists and before the first widget is created. Calling it again is harmless.
void installFontSubstitutions();

}  // namespace kelmora
