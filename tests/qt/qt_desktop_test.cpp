// The two modal boxes as the user sees them, and the full stop rule of the
// error box.
#include "qt/message_boxes.h"

#include <functional>

#include <gtest/gtest.h>
#include <QApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

namespace kelmora {
namespace {

TEST(ErrorBoxTextTest, AddsAFullStopOnlyAfterACharacterSortingAfterIt) {
  const struct {
    QString message;
    QString shown;
  } table[] = {
      {"Failed to get data for 'renge'", "Failed to get data for 'renge'"},
      {"Failed to create key \\Software\\Microsoft\\jishu",
       "Failed to create key \\Software\\Microsoft\\jishu."},
      {"Disk full.", "Disk full."},
      {"Count 7", "Count 7."},  // digits sort after "."
      {"Stop!", "Stop!"},       // "!" sorts before it
      {"Path /", "Path /."},    // "/" right after it
      {"Comma,", "Comma,"},
      {QStringLiteral("出错"), QStringLiteral("出错.")},
      {"", ""},
  };
  for (const auto& row : table) {
    EXPECT_EQ(ErrorBoxText(row.message), row.shown) << row.message.toStdString();
  }
}

// Runs `inspect` on the modal box that `show` opens, then presses its OK.
void WithOpenBox(const std::function<void()>& show,
                 const std::function<void(QMessageBox&)>& inspect) {
  bool seen = false;
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    seen = true;
    inspect(*box);
    box->button(QMessageBox::Ok)->click();
  });
  show();
  EXPECT_TRUE(seen);
}

TEST(ModalMessageBoxesTest, TheErrorBoxHasTheErrorIconTheTitleAndOneButton) {
  ModalMessageBoxes boxes;
  WithOpenBox(
      [&] { boxes.ShowError(QStringLiteral("Failed to create key \\Software\\Microsoft\\jishu")); },
      [](QMessageBox& box) {
        EXPECT_EQ(box.icon(), QMessageBox::Critical);
        EXPECT_EQ(box.windowTitle(), QStringLiteral("Kelmora"));
        EXPECT_EQ(box.text(), QStringLiteral("Failed to create key \\Software\\Microsoft\\jishu."));
        EXPECT_EQ(box.buttons().size(), 1);
      });
}

TEST(ModalMessageBoxesTest, TheMessageBoxHasNoIconAndIsCentredOnTheScreen) {
  ModalMessageBoxes boxes;
  const QString text = QStringLiteral("真有十亿以上的吗?数额过大。");
  WithOpenBox([&] { boxes.ShowMessage(text); },
              [&](QMessageBox& box) {
                EXPECT_EQ(box.icon(), QMessageBox::NoIcon);
                EXPECT_EQ(box.windowTitle(), QStringLiteral("Kelmora"));
                EXPECT_EQ(box.text(), text);
                EXPECT_EQ(box.buttons().size(), 1);
                const QPoint screenCentre =
                    QGuiApplication::primaryScreen()->availableGeometry().center();
                const QPoint offset = box.frameGeometry().center() - screenCentre;
                EXPECT_LE(offset.manhattanLength(), 2);
              });
}

}  // namespace
}  // namespace kelmora
