#include "qt/font_substitutions.h"

#include <QFont>

namespace kelmora {

const QList<FontSubstitution>& fontSubstitutions() {
  static const QList<FontSubstitution> table = {
      {QStringLiteral("宋体"),
       {QStringLiteral("AR PL UMing CN"), QStringLiteral("AR PL UMing TW")}},
      {QStringLiteral("黑体"),
       {QStringLiteral("WenQuanYi Zen Hei"), QStringLiteral("WenQuanYi Zen Hei Sharp")}},
      {QStringLiteral("仿宋_GB2312"),
       {QStringLiteral("AR PL UKai CN"), QStringLiteral("AR PL UKai TW")}},
  };
  return table;
}

void installFontSubstitutions() {
  for (const FontSubstitution& entry : fontSubstitutions()) {
    // Replaces, not appends, so a second call leaves the list as it was.
    QFont::removeSubstitutions(entry.family);
    QFont::insertSubstitutions(entry.family, entry.replacements);
  }
}

}  // namespace kelmora
