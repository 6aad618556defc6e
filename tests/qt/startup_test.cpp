// Start-up: the title and fonts, the main window and the hidden dialog, the
// loop that ends with the main window, and an error that escapes start-up.
#include "qt/startup.h"

#include <QDialog>
#include <QFont>
#include <QTimer>

#include <string>
#include <vector>

#include "qt/dialog_host.h"
#include "qt/main_window.h"
#include "qt/page_host.h"
#include "store/base_amount_store.h"
#include "store/registry.h"
#include "tests/qt/recording_desktop.h"
#include "tests/qt/tab_window.h"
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
  prepareApplication();
  EXPECT_EQ(QApplication::applicationName(), QStringLiteral("Kelmora"));
  EXPECT_EQ(QApplication::applicationDisplayName(), QStringLiteral("Kelmora"));
  EXPECT_EQ(QFont::substitute(QStringLiteral("宋体")), QStringLiteral("ar pl uming cn"));
}

TEST(StartUpTest, ShowsTheMainWindowWithTheHiddenDialogAndEndsWhenItCloses) {
  TemporaryHive hive;
  RecordingDesktop desktop;
  bool checked = false;
  QTimer::singleShot(0, [&] {
    auto* mainWindow = qobject_cast<MainWindow*>(topLevel("mainWindow"));
    ASSERT_NE(mainWindow, nullptr);
    checked = true;
    EXPECT_TRUE(QTest::qWaitForWindowActive(mainWindow));
    EXPECT_EQ(textOf(roleChild(mainWindow->host(ScreenId::CaseFees), "baseAmountsButton")),
              "离婚50元 人格侵权100元");
    auto* dialog = mainWindow->findChild<QDialog*>(QStringLiteral("baseAmountDialogWindow"));
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_TRUE(dialog->isWindow());
    mainWindow->close();
  });
  runMainWindow(desktop, hive.registry());
  EXPECT_TRUE(checked);
  EXPECT_EQ(topLevel("mainWindow"), nullptr) << "both windows live until the loop ends";
  EXPECT_EQ(topLevel("baseAmountDialogWindow"), nullptr);
  EXPECT_TRUE(desktop.errors.empty());
}

// The dialog the main window's base button opens is the program's one, which
// belongs to the main window and reports its buttons to its page.
TEST(StartUpTest, TheBaseButtonOpensTheProgramsDialogWhoseButtonsReachItsPage) {
  TemporaryHive hive;
  hive.writeAmounts(120, 300);
  RecordingDesktop desktop;
  ProgramWindows windows(desktop, hive.registry());
  windows.show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&windows.mainWindow()));
  DialogHost& dialog = windows.dialogWindow();
  EXPECT_EQ(dialog.parentWidget(), &windows.mainWindow());
  EXPECT_TRUE(dialog.isWindow());
  EXPECT_FALSE(dialog.isVisible());

  bool opened = false;
  QTimer::singleShot(0, &dialog, [&] {
    opened = QApplication::activeModalWidget() == &dialog;
    if (!opened) return;
    EXPECT_EQ(textOf(roleChild(dialog, "divorceEdit")), "120");
    roleChild<QLineEdit>(dialog, "divorceEdit").setText(QStringLiteral("200"));
    QTest::mouseClick(&roleChild(dialog, "confirmButton"), Qt::LeftButton);
    if (dialog.isVisible()) dialog.done(QDialog::Rejected);
  });
  PageHost& caseFees = windows.mainWindow().host(ScreenId::CaseFees);
  QTest::mouseClick(&roleChild(caseFees, "baseAmountsButton"), Qt::LeftButton);
  EXPECT_TRUE(opened);
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(textOf(roleChild(caseFees, "baseAmountsButton")), "离婚200元 人格权300元");
  EXPECT_EQ(ReadBaseAmounts(hive.registry()), (BaseAmounts{200, 300}));
  EXPECT_TRUE(desktop.errors.empty());
  EXPECT_TRUE(desktop.messages.empty());
}

TEST(StartUpTest, AnEscapingErrorGoesToTheErrorBoxAndTheExitCodeIsZero) {
  RecordingDesktop desktop;
  const int code = runStartUp(
      desktop, [] { throw RegistryError("Failed to create key \\Software\\Microsoft\\jishu"); });
  EXPECT_EQ(code, 0);
  EXPECT_EQ(desktop.errors,
            std::vector<std::string>{"Failed to create key \\Software\\Microsoft\\jishu."});

  desktop.errors.clear();
  EXPECT_EQ(runStartUp(desktop, [] {}), 0);
  EXPECT_TRUE(desktop.errors.empty());
}

}  // namespace
}  // namespace kelmora::test
