// main() of the widget tests: a QApplication on the offscreen platform (unless
// another one is asked for) with the program's title and font substitutions,
// then GoogleTest.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <QApplication>

#include "qt/font_substitutions.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
  ::testing::InitGoogleMock(&argc, argv);
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Kelmora"));
  kelmora::installFontSubstitutions();
  return RUN_ALL_TESTS();
}
