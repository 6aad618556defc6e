// The layouts' Chinese font families resolve to installed free fonts of the
// same style.
#include "qt/font_substitutions.h"
#include "qt/qt_compat.h"

#include <gtest/gtest.h>
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>

namespace kelmora::test {
namespace {

TEST(FontSubstitutionsTest, EachLayoutFamilyResolvesToItsInstalledReplacement) {
  installFontSubstitutions();
  const struct {
    const char* family;
    const char* resolved;
  } table[] = {
      {"宋体", "AR PL UMing CN"},
      {"黑体", "WenQuanYi Zen Hei"},
      {"仿宋_GB2312", "AR PL UKai CN"},
  };
  for (const auto& row : table) {
    const QString family = QString::fromUtf8(row.family);
    ASSERT_TRUE(qtcompat::hasFontFamily(QString::fromLatin1(row.resolved)))
        << row.resolved << " is not installed";
    QFont font(family);
    font.setPixelSize(16);
    EXPECT_EQ(QFontInfo(font).family(), QString::fromLatin1(row.resolved)) << row.family;
  }
}

TEST(FontSubstitutionsTest, InstallingAgainKeepsOneListPerFamily) {
  installFontSubstitutions();
  installFontSubstitutions();
  for (const FontSubstitution& entry : fontSubstitutions()) {
    // Qt keeps the names in lower case.
    QStringList expected;
    for (const QString& name : entry.replacements) expected.append(name.toLower());
    EXPECT_EQ(QFont::substitutes(entry.family), expected);
  }
}

}  // namespace
}  // namespace kelmora::test
