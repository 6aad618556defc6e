// The desktop services of the Qt front end: the two modal boxes as the user
// sees them, the clipboard, and the decimal symbol and day names of QLocale's
// default locale. The full stop the error box adds is the guard's rule,
// tested in tests/pages/handler_guard_test.cpp.
#include "qt/qt_desktop.h"

#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include <functional>
#include <string>

#include "tests/qt/tab_window.h"

namespace kelmora::test {
namespace {

// Runs `check` on the modal box that `show` opens, then presses its OK.
void withOpenBox(const std::function<void()>& show,
                 const std::function<void(QMessageBox&)>& check) {
  bool seen = false;
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    seen = true;
    check(*box);
    box->button(QMessageBox::Ok)->click();
  });
  show();
  EXPECT_TRUE(seen);
}

TEST(QtDesktopTest, TheErrorBoxHasTheErrorIconTheTitleAndOneButton) {
  QtDesktop desktop;
  withOpenBox([&] { desktop.showError("Failed to create key \\Software\\Microsoft\\jishu."); },
              [](QMessageBox& box) {
                EXPECT_EQ(box.icon(), QMessageBox::Critical);
                EXPECT_EQ(box.windowTitle(), QStringLiteral("Kelmora"));
                EXPECT_EQ(box.text().toStdString(),
                          "Failed to create key \\Software\\Microsoft\\jishu.");
                EXPECT_EQ(box.buttons().size(), 1);
                EXPECT_NE(box.button(QMessageBox::Ok), nullptr);
              });
}

TEST(QtDesktopTest, TheMessageBoxHasNoIconAndIsCentredOnTheScreen) {
  QtDesktop desktop;
  withOpenBox([&] { desktop.showMessage("真有十亿以上的吗?数额过大。"); },
              [](QMessageBox& box) {
                EXPECT_EQ(box.icon(), QMessageBox::NoIcon);
                EXPECT_EQ(box.windowTitle(), QStringLiteral("Kelmora"));
                EXPECT_EQ(box.text().toStdString(), "真有十亿以上的吗?数额过大。");
                EXPECT_EQ(box.buttons().size(), 1);
                EXPECT_NE(box.button(QMessageBox::Ok), nullptr);
                const QPoint screenCentre =
                    QGuiApplication::primaryScreen()->availableGeometry().center();
                const QPoint offset = box.frameGeometry().center() - screenCentre;
                EXPECT_LE(offset.manhattanLength(), 2);
              });
}

TEST(QtDesktopTest, TheCopyReplacesWhatTheClipboardHeld) {
  QtDesktop desktop;
  QGuiApplication::clipboard()->setText(QStringLiteral("held before"));
  desktop.copyToClipboard("二千七百六十九元一角四分");
  EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), "二千七百六十九元一角四分");
  desktop.copyToClipboard("3300.00");
  EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), "3300.00");
}

// As the default locale stands at each call, not as it stood when the
// desktop was made.
TEST(QtDesktopTest, TheDecimalSymbolAndTheDayNamesAreTheDefaultLocales) {
  struct Case {
    QLocale locale;
    std::string decimalSymbol;
    std::string friday;  // 18 May 2007
    std::string sunday;  // 8 May 2011
  };
  const Case cases[] = {
      {QLocale(QLocale::Chinese, QLocale::China), ".", "星期五", "星期日"},
      {QLocale(QLocale::English, QLocale::UnitedStates), ".", "Friday", "Sunday"},
      {QLocale(QLocale::German, QLocale::Germany), ",", "Freitag", "Sonntag"},
  };
  const QtDesktop desktop;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.locale.name().toStdString());
    const DefaultLocale locale(c.locale);
    EXPECT_EQ(desktop.decimalSymbol(), c.decimalSymbol);
    EXPECT_EQ(desktop.weekdayName(CivilDate{2007, 5, 18}), c.friday);
    EXPECT_EQ(desktop.weekdayName(CivilDate{2011, 5, 8}), c.sunday);
  }
}

}  // namespace
}  // namespace kelmora::test
