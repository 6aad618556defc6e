// Start-up: the title, the two forms, the loop that ends with the main window,
// and an error that escapes start-up.
#include "qt/startup.h"

#include <stdexcept>

#include <gtest/gtest.h>
#include <QApplication>
#include <QDialog>
#include <QFont>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "qt/main_window.h"
#include "store/registry.h"
#include "tests/support/recording_message_boxes.h"
#include "tests/support/temporary_hive.h"

namespace kelmora::test {
namespace {

QWidget* topLevel(const char* name) {
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (widget->objectName() == QLatin1String(name)) return widget;
  }
  return nullptr;
}

TEST(StartUpTest, PreparesTheTitleAndTheFonts) {
  PrepareApplication();
  EXPECT_EQ(QApplication::applicationName(), QStringLiteral("Kelmora"));
  EXPECT_EQ(QApplication::applicationDisplayName(), QStringLiteral("Kelmora"));
  EXPECT_EQ(QFont::substitute(QStringLiteral("宋体")), QStringLiteral("ar pl uming cn"));
}

TEST(StartUpTest, ShowsBothFormsAndEndsWhenTheMainWindowCloses) {
  TemporaryHive hive;
  RecordingMessageBoxes boxes;
  bool checked = false;
  QTimer::singleShot(0, [&] {
    auto* form1 = qobject_cast<MainWindow*>(topLevel("Form1"));
    ASSERT_NE(form1, nullptr);
    checked = true;
    EXPECT_TRUE(QTest::qWaitForWindowActive(form1));
    EXPECT_EQ(form1->BaseButton().text(), QStringLiteral("离婚50元 人格侵权100元"));
    auto* form2 = qobject_cast<QDialog*>(form1->findChild<QWidget*>(QStringLiteral("Form2")));
    ASSERT_NE(form2, nullptr);
    EXPECT_FALSE(form2->isVisible());
    EXPECT_TRUE(form2->isWindow());
    form1->close();
  });
  RunMainWindow(hive.registry(), boxes);
  EXPECT_TRUE(checked);
  EXPECT_EQ(topLevel("Form1"), nullptr) << "both forms live until the loop ends";
  EXPECT_TRUE(boxes.errors.isEmpty());
}

TEST(StartUpTest, AnEscapingErrorGoesToTheErrorBoxAndTheExitCodeIsZero) {
  RecordingMessageBoxes boxes;
  const int code = RunStartUp(
      boxes, [] { throw RegistryError("Failed to create key \\Software\\Microsoft\\jishu"); });
  EXPECT_EQ(code, 0);
  EXPECT_EQ(boxes.errors, QStringList({"Failed to create key \\Software\\Microsoft\\jishu."}));

  boxes.errors.clear();
  EXPECT_EQ(RunStartUp(boxes, [] {}), 0);
  EXPECT_TRUE(boxes.errors.isEmpty());
}

}  // namespace
}  // namespace kelmora::test
