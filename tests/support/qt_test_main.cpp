// main() of the widget tests: a QApplication on the offscreen platform (unless
// another one is asked for) with the program's title and font substitutions,
// then GoogleTest.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <QApplication>
#include <QLocale>

#include "qt/font_substitutions.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
  ::testing::InitGoogleMock(&argc, argv);
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Kelmora"));
  kelmora::installFontSubstitutions();
  // The regional settings the tests expect unless they set others: the C
  // locale's (a decimal point, English day names), whatever the user's are.
  QLocale::setDefault(QLocale::c());
  return RUN_ALL_TESTS();
}
